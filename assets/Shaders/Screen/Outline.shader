// Lays _Glow, the blurred _Silhouettes, over the picture, outside the silhouettes only.
{"screen": true, "properties": {"_Glow": "clear", "_Silhouettes": "clear"}}
---
vec4 Shade(vec2 uv) {
    vec4 color = texture(_MainTex, uv);
    vec4 glow = texture(_Glow, uv);
    float outside = step(texture(_Silhouettes, uv).a, 0.0);
    float strength = outside * min(glow.a * 3.0, 1.0);
    return mix(color, vec4(glow.rgb / max(glow.a, 0.004), 1.0), strength);
}
