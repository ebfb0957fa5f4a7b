{"screen": true, "properties": {"_Step": [0, 0, 0, 0]}}
---
vec4 Shade(vec2 uv) {
    vec2 across = vec2(_Step.x, -_Step.y);
    return 0.25 * (texture(_MainTex, uv + _Step.xy) + texture(_MainTex, uv - _Step.xy) +
                   texture(_MainTex, uv + across) + texture(_MainTex, uv - across));
}
