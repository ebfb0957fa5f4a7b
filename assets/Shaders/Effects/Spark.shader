// A white-hot point in a glow of _Color, for particles that have no texture.
{
  "queue": 3000,
  "properties": {"_Color": [0.25, 0.4, 1, 1]},
  "passes": [{"blend": "premultiplied", "cull": "off"}]
}
---
VARYING vec2 v_uv;
VARYING vec4 v_color;

#ifdef VERTEX
void main() {
    PlaceVertex();
    v_uv = a_uv;
    v_color = a_color;
}
#endif

#ifdef FRAGMENT
void main() {
    float nearness = max(1.0 - length(v_uv * 2.0 - 1.0), 0.0);
    float glow = nearness * nearness * _Color.a * v_color.a;
    float core = smoothstep(0.6, 0.9, nearness) * v_color.a;
    Output((_Color.rgb * glow + core) * v_color.rgb, glow * 0.6);
}
#endif
