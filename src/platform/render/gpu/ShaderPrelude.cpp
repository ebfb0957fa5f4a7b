/*
 * Holds the GLSL text that a shader's own code is built on, compiled once with VERTEX and once
 * with FRAGMENT defined. In the vertex stage PlaceVertex finds the world position and normal, and
 * Place turns them into the varyings that Lighting, Fogged and Rim read per fragment. Lit also
 * stores its surface colour in litSurface, so a DEFERRED pass must call it before Output, which
 * writes that colour for the later lights. The View block has to match ViewUniforms member for
 * member: under std140 each vec3 there shares 16 bytes with the float after it.
 */
#include "platform/render/gpu/ShaderPrelude.h"

namespace Vesk {

// The renderer defines VERTEX or FRAGMENT, and those of SKINNED, FOG, SHADOWS, SOFT_SHADOWS,
// PIXEL_LIGHTS, VERTEX_LIGHTS, LIGHTMAP, BLENDED, SHADOW_CASTER and DEFERRED that apply to the
// draw.
const std::string_view kShaderPrelude = R"glsl(
precision highp float;
precision highp int;
precision highp sampler2DShadow;

layout(std140) uniform View {
    mat4 u_viewProjection;
    mat4 u_shadowMatrix;
    vec4 u_viewport; // left, bottom, width and height in pixels
    vec3 u_cameraPosition;
    float u_time;
    vec3 u_cameraForward;
    float u_shadowDistance;
    vec3 u_sunDirection;
    float u_shadowStrength;
    vec3 u_sunColor;
    float u_shadowTexel;
    vec3 u_ambient;
    float u_shadowNormalOffset;
    vec4 u_fogColor;
    vec4 u_fogFactors;
};

uniform mat4 u_model;
uniform mat4 u_projector; // from the world to the clip space of the projector that is painting
uniform float u_sunShare; // 0 for an object that the main light leaves out
uniform int u_layer;       // the object's, for lights that leave some layers out
uniform int u_lightCount;
uniform vec4 u_lights[12];
uniform vec4 u_lightmapTiling;
uniform float u_lightmapBias;
uniform sampler2D u_lightmap;
uniform sampler2DShadow u_shadowMap;
// What the deferred path's first pass left: colour, lit surface, normal and layer, depth.
uniform sampler2D u_surface[4];

#ifdef VERTEX
#define VARYING out
#else
#define VARYING in
#endif

VARYING vec3 v_position; // in the world, as is the normal
VARYING vec3 v_normal;
VARYING float v_depth;
VARYING vec3 v_ambient;
VARYING vec3 v_sun;
VARYING vec3 v_shadowPoint;
VARYING vec2 v_lightmapUv;

// A texture _Name comes with _Name_Tiling: the scale and offset that the material gives it.
vec2 Tiled(vec2 uv, vec4 tiling) {
    return uv * tiling.xy + tiling.zw;
}

float Luminance(vec3 color) {
    return dot(color, vec3(0.299, 0.587, 0.114));
}

// 1 inside the rectangle, else 0.
float Inside(vec2 point, vec2 low, vec2 high) {
    vec2 within = step(low, point) * step(point, high);
    return within.x * within.y;
}

vec3 LocalLights(vec3 position, vec3 normal) {
    vec3 sum = vec3(0.0);
    for (int i = 0; i < u_lightCount; ++i) {
        vec4 place = u_lights[i * 3];
        vec4 color = u_lights[i * 3 + 1];
        vec4 cone = u_lights[i * 3 + 2];
        vec3 toLight = place.xyz - position * place.w;
        float distanceSquared = max(dot(toLight, toLight), 1e-6);
        toLight *= inversesqrt(distanceSquared);
        float reach = max(1.0 - distanceSquared * color.w, 0.0);
        float inCone = clamp((-dot(toLight, cone.xyz) - cone.w) * 4.0 / (1.0 - cone.w), 0.0, 1.0);
        sum += color.rgb * (max(dot(normal, toLight), 0.0) * reach * reach * inCone);
    }
    return sum;
}

#ifdef VERTEX
layout(location = 0) in vec3 a_position;
layout(location = 1) in vec3 a_normal;
layout(location = 2) in vec2 a_uv;
layout(location = 3) in vec2 a_uv2;
layout(location = 4) in vec4 a_color;

#ifdef SKINNED
layout(location = 5) in vec4 a_bones;
layout(location = 6) in vec4 a_weights;
layout(std140) uniform Bones {
    mat4 u_bones[256];
};

mat4 ModelMatrix() {
    ivec4 bones = ivec4(a_bones);
    return u_bones[bones.x] * a_weights.x + u_bones[bones.y] * a_weights.y +
           u_bones[bones.z] * a_weights.z + u_bones[bones.w] * a_weights.w;
}
#else
mat4 ModelMatrix() {
    return u_model;
}
#endif

vec3 WorldNormal(mat4 model) {
    mat3 axes = mat3(model);
    mat3 cofactors = mat3(cross(axes[1], axes[2]), cross(axes[2], axes[0]), cross(axes[0], axes[1]));
    vec3 normal = cofactors * a_normal * (dot(cofactors[0], axes[0]) < 0.0 ? -1.0 : 1.0);
    return normal * inversesqrt(max(dot(normal, normal), 1e-36));
}

// Puts the vertex at a place in the world, and prepares Lighting, Fogged and Rim.
void Place(vec3 position, vec3 normal) {
    gl_Position = u_viewProjection * vec4(position, 1.0);
    v_position = position;
    v_normal = normal;
    v_depth = dot(position - u_cameraPosition, u_cameraForward);
    v_sun = u_sunColor * (u_sunShare * max(dot(normal, u_sunDirection), 0.0));
    v_shadowPoint = (u_shadowMatrix * vec4(position + normal * u_shadowNormalOffset, 1.0)).xyz;
    v_lightmapUv = a_uv2 * u_lightmapTiling.xy + u_lightmapTiling.zw;
#ifdef LIGHTMAP
    v_ambient = vec3(0.0);
#else
    // A little darker underneath, so that shapes still read in the shade.
    v_ambient = u_ambient * (0.9 + 0.1 * normal.y);
#endif
#ifdef VERTEX_LIGHTS
    v_ambient += LocalLights(position, normal);
#endif
}

// Puts the vertex where its object or its bones have it.
void PlaceVertex() {
    mat4 model = ModelMatrix();
    Place((model * vec4(a_position, 1.0)).xyz, WorldNormal(model));
}

// For a sky: puts the vertex behind everything, and returns the direction in which it is seen.
vec3 PlaceSky() {
    gl_Position = vec4(a_position.xy, 1.0, 1.0);
    return mat3(u_model) * vec3(a_position.xy, 1.0);
}
#endif

#ifdef FRAGMENT
layout(location = 0) out vec4 fragColor;
#ifdef DEFERRED
// For the lights that the deferred path adds later: the surface that Lit was given, the normal,
// and the object's layer.
layout(location = 1) out vec4 fragSurface;
layout(location = 2) out vec4 fragNormal;
#endif
vec3 litSurface = vec3(0.0);

float FogVisibility();

// Only blended passes leave their own alpha in the target; the others cover it.
void Output(vec3 color, float alpha) {
#ifdef BLENDED
    fragColor = vec4(color, alpha);
#else
    fragColor = vec4(color, 1.0);
#endif
#ifdef DEFERRED
    fragSurface = vec4(litSurface * FogVisibility(), 1.0);
    fragNormal = vec4(normalize(v_normal) * 0.5 + 0.5, float(u_layer) / 255.0);
#endif
}

// How much of the main light arrives.
float Sunlit() {
#ifdef SHADOWS
#ifdef SOFT_SHADOWS
    vec3 aside = vec3(0.5, 0.5, 0.0) * u_shadowTexel;
    float lit = 0.5 * (texture(u_shadowMap, v_shadowPoint + aside) +
                       texture(u_shadowMap, v_shadowPoint - aside));
#else
    float lit = texture(u_shadowMap, v_shadowPoint);
#endif
    float nearness = clamp(5.0 - 5.0 * v_depth / u_shadowDistance, 0.0, 1.0);
    return mix(1.0, lit, u_shadowStrength * nearness);
#else
    return 1.0;
#endif
}

// All the light that falls on the fragment. The pass must be lit.
vec3 Lighting() {
#ifdef LIGHTMAP
    vec3 baked = 2.0 * texture(u_lightmap, v_lightmapUv, u_lightmapBias).rgb;
    vec3 light = v_ambient + mix(min(baked, u_ambient), baked, Sunlit());
#else
    vec3 light = v_ambient + v_sun * Sunlit();
#endif
#ifdef PIXEL_LIGHTS
    light += LocalLights(v_position, normalize(v_normal));
#endif
    return light;
}

// The surface's colour in all the light that falls on it. The pass must be lit.
vec3 Lit(vec3 surface) {
    litSurface = surface;
    return surface * Lighting();
}

// From 1 in clear air to 0 in thick fog.
float FogVisibility() {
#ifdef FOG
    float depth = max(v_depth, 0.0);
    return clamp(u_fogFactors.x * depth + u_fogFactors.y, 0.0, 1.0) *
           exp2(-(u_fogFactors.z + u_fogFactors.w * depth) * depth);
#else
    return 1.0;
#endif
}

vec3 Fogged(vec3 color) {
    return mix(u_fogColor.rgb, color, FogVisibility());
}

// From 0 where the surface faces the camera to 1 at its outline; a higher power narrows it.
float Rim(float power) {
    float facing = dot(normalize(v_normal), normalize(u_cameraPosition - v_position));
    return pow(clamp(1.0 - facing, 1e-4, 1.0), power);
}

// From (0, 0) at the viewport's bottom left to (1, 1).
vec2 ViewportPoint() {
    return (gl_FragCoord.xy - u_viewport.xy) / u_viewport.zw;
}
#endif
)glsl";

// Supplies the vertex stage of a screen effect and opens a conditional that kScreenEffectTail
// closes, so the two must be used together. The effect's code is pasted after the #else, which
// means that only the fragment stage sees it. The line break after #else is needed, since the code
// follows directly and would otherwise join the directive. Positions are taken as clip space
// already and skip u_viewProjection; halving and adding 0.5 maps them to texture coordinates, so x
// = -1, 0 and 1 become 0, 0.5 and 1.
const std::string_view kScreenEffectHead = R"glsl(
VARYING vec2 v_screenUv;
#ifdef VERTEX
void main() {
    gl_Position = vec4(a_position.xy, 0.0, 1.0);
    v_screenUv = a_position.xy * 0.5 + 0.5;
}
#else
)glsl";

// Supplies the fragment stage's main, so an effect defines only Shade, which takes a vec2 and
// returns a vec4, and must not define a main of its own. The text begins with a line break, so an
// effect whose last line is a comment does not swallow what follows. The result goes straight to
// fragColor and not through Output, so the alpha that Shade returns is written even without
// BLENDED. The #endif closes the head's #ifdef VERTEX, so the effect's own conditionals have to be
// balanced.
const std::string_view kScreenEffectTail = R"glsl(
void main() {
    fragColor = Shade(v_screenUv);
}
#endif
)glsl";

} // namespace Vesk
