// For a projector: darkens what it paints by the alpha of _ShadowTex.
{
  "queue": 2490,
  "properties": {"_ShadowTex": "clear", "_Color": [0.05, 0.05, 0.15, 0.45]},
  "passes": [{"blend": "alpha", "decal": true}]
}
---
VARYING vec4 v_projected;

#ifdef VERTEX
void main() {
    PlaceVertex();
    v_projected = u_projector * vec4(v_position, 1.0);
}
#endif

#ifdef FRAGMENT
void main() {
    vec3 point = v_projected.xyz / v_projected.w * 0.5 + 0.5;
    float within = Inside(point.xy, vec2(0.0), vec2(1.0)) * step(abs(v_projected.z), v_projected.w);
    Output(_Color.rgb, _Color.a * within * texture(_ShadowTex, point.xy).a * FogVisibility());
}
#endif
