// A sky of three colours, with a glow round the main light.
{
  "properties": {
    "_ZenithColor": [0.33, 0.58, 0.9, 1],
    "_HorizonColor": [0.86, 0.9, 0.92, 1],
    "_GroundColor": [0.78, 0.82, 0.82, 1],
    "_SunColor": [1, 0.9, 0.7, 1]
  },
  "passes": [{"cull": "off", "depthWrite": false, "fog": false}]
}
---
VARYING vec3 v_direction;

#ifdef VERTEX
void main() {
    v_direction = PlaceSky();
}
#endif

#ifdef FRAGMENT
void main() {
    vec3 direction = normalize(v_direction);
    float nearHorizon = 1.0 - abs(direction.y);
    vec3 pole = direction.y > 0.0 ? _ZenithColor.rgb : _GroundColor.rgb;
    vec3 color = mix(pole, _HorizonColor.rgb, nearHorizon * nearHorizon * nearHorizon);
    float fromSun = 1.0 - dot(direction, u_sunDirection);
    float glow = 0.3 / (1.0 + 40.0 * fromSun) + smoothstep(0.0012, 0.0006, fromSun);
    Output(color + _SunColor.rgb * (_SunColor.a * glow), 1.0);
}
#endif
