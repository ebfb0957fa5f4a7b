// A ring of ripples that spreads from the centre of the screen.
// _paramVec1: density, speed, strength, width of the ring. _paramVec2: its radius, the aspect ratio.
{"screen": true, "properties": {"_paramVec1": [60, -20, 4, 0.2], "_paramVec2": [0, 1, 1, 1]}}
---
vec4 Shade(vec2 uv) {
    vec2 outward = (uv - 0.5) * vec2(_paramVec2.y, 1.0);
    float radius = max(length(outward), 0.0001);
    float ripple = sin(radius * _paramVec1.x + u_time * _paramVec1.y) * _paramVec1.z * 0.01;
    float inRing = max(_paramVec1.w - abs(_paramVec2.x - radius), 0.0);
    return texture(_MainTex, uv + outward / radius * (ripple * inRing));
}
