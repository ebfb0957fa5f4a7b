// Puts the lit picture of the deferred path into the camera's target, with its depth, where a
// surface was drawn.
{
  "screen": true,
  "passes": [{"cull": "off", "fog": false}]
}
---
vec4 Shade(vec2 uv) {
    ivec2 texel = ivec2(gl_FragCoord.xy - u_viewport.xy);
    float depth = texelFetch(u_surface[3], texel, 0).r;
    if (depth == 1.0) {
        discard;
    }
    gl_FragDepth = depth;
    return texelFetch(u_surface[0], texel, 0);
}
