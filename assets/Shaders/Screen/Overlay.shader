// _Mode follows OverlayEffect::Mode.
{"screen": true, "properties": {"_Overlay": "white", "_Color": [1, 1, 1, 1], "_Mode": 0, "_Intensity": 1}}
---
vec4 Shade(vec2 uv) {
    vec4 color = texture(_MainTex, uv);
    vec4 overlay = texture(_Overlay, uv) * _Color;
    vec3 results[4] = vec3[](Luminance(color.rgb) * overlay.rgb, color.rgb * overlay.rgb,
                             color.rgb + overlay.rgb, overlay.rgb);
    return vec4(mix(color.rgb, results[int(_Mode)], overlay.a * _Intensity), color.a);
}
