// A picture that is dimmed outside the rectangle that a LuaScreenMask gives it.
{
  "queue": 3000,
  "properties": {"_MainTex": "white", "_MaskX0": 0, "_MaskY0": 0, "_MaskX2": 0, "_MaskY2": 0},
  "passes": [{"blend": "alpha", "cull": "off", "fog": false}]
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
    vec2 point = (gl_FragCoord.xy - u_viewport.xy) / u_viewport.zw;
    vec2 inside = step(vec2(_MaskX0, _MaskY0), point) * step(point, vec2(_MaskX2, _MaskY2));
    vec4 color = texture(_MainTex, v_uv) * v_color;
    Output(color.rgb, color.a * mix(0.2, 1.0, inside.x * inside.y));
}
#endif
