{"screen": true}
---
vec4 Shade(vec2 uv) {
    return texture(_MainTex, uv);
}
