// _Curves is a row of 256 texels; each channel maps the same channel of the picture.
{"screen": true, "properties": {"_Curves": "white", "_Saturation": 1}, "switches": {"CURVES": "_Curves"}}
---
vec4 Shade(vec2 uv) {
    vec4 color = texture(_MainTex, uv);
#ifdef CURVES
    ivec3 level = ivec3(clamp(color.rgb, 0.0, 1.0) * 255.0 + 0.5);
    color.r = texelFetch(_Curves, ivec2(level.r, 0), 0).r;
    color.g = texelFetch(_Curves, ivec2(level.g, 0), 0).g;
    color.b = texelFetch(_Curves, ivec2(level.b, 0), 0).b;
#endif
    return vec4(mix(vec3(Luminance(color.rgb)), color.rgb, _Saturation), color.a);
}
