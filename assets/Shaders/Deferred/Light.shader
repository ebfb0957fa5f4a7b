// Adds one local light to the lit surfaces of the deferred path, over the rectangle of the view
// that u_model makes of a quad. _Layers holds the light's culling mask, 16 bits in each of x and y.
{
  "properties": {"_ClipToWorld": "identity", "_Layers": [65535, 65535, 0, 0]},
  "passes": [{"lit": true, "blend": "additive", "cull": "off", "depthTest": "off", "fog": false}]
}
---
#ifdef VERTEX
void main() {
    gl_Position = vec4((u_model * vec4(a_position, 1.0)).xy, 0.0, 1.0);
}
#endif

#ifdef FRAGMENT
void main() {
    vec2 pixel = gl_FragCoord.xy - u_viewport.xy;
    ivec2 texel = ivec2(pixel);
    float depth = texelFetch(u_surface[3], texel, 0).r;
    if (depth == 1.0) {
        discard;
    }
    vec4 clip = vec4(pixel / u_viewport.zw * 2.0 - 1.0, depth * 2.0 - 1.0, 1.0);
    vec4 world = _ClipToWorld * clip;
    vec3 position = world.xyz / world.w;
    vec3 toLight = u_lights[0].xyz - position * u_lights[0].w;
    if (dot(toLight, toLight) * u_lights[1].w >= 1.0) {
        discard; // out of its range
    }
    vec4 normalAndLayer = texelFetch(u_surface[2], texel, 0);
    int layer = int(normalAndLayer.w * 255.0 + 0.5);
    int layers = int(layer < 16 ? _Layers.x : _Layers.y);
    if (((layers >> (layer % 16)) & 1) == 0) {
        discard;
    }
    vec3 normal = normalize(normalAndLayer.xyz * 2.0 - 1.0);
    vec3 surface = texelFetch(u_surface[1], texel, 0).rgb;
    fragColor = vec4(surface * LocalLights(position, normal), 1.0);
}
#endif
