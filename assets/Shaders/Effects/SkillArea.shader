// A warning on the ground that fills from its centre as _UVScale runs from 0 to 1.
{
  "queue": 2950,
  "properties": {"_Color": [1, 0.25, 0.15, 0.75], "_UVScale": 0},
  "passes": [{"blend": "alpha", "cull": "off", "decal": true}]
}
---
VARYING vec2 v_uv;

#ifdef VERTEX
void main() {
    PlaceVertex();
    v_uv = a_uv;
}
#endif

#ifdef FRAGMENT
void main() {
    vec2 fromCentre = abs(v_uv * 2.0 - 1.0);
#ifdef RECTANGLE
    float reach = 1.0 - v_uv.y;
    float edge = max(fromCentre.x, fromCentre.y);
#else
    float reach = length(fromCentre);
    float edge = reach;
#endif
    float filled = step(reach, _UVScale) * (0.25 + 0.3 * smoothstep(-0.25, 0.0, reach - _UVScale));
    float border = smoothstep(0.88, 0.98, edge);
    Output(_Color.rgb, _Color.a * max(0.3 + filled, border));
}
#endif
