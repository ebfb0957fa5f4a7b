// Matte scenery and characters. Each extra costs nothing until its property is set.
{
  "castsShadows": true,
  "fade": "_Color",
  "properties": {
    "_Color": [1, 1, 1, 1],
    "_TintColor": [1, 1, 1, 1],
    "_MainTex": "white",
    "_Emission": [0, 0, 0, 0],
    "_GrayFloat": 0,
    "_Amount": 0,
    "_DissolveColor": [1, 0.55, 0.15, 1],
    "_RimColor": [0, 0, 0, 0],
    "_RimPower": 2,
    "_MaskX0": 0,
    "_MaskY0": 0,
    "_MaskX2": 1,
    "_MaskY2": 1
  },
  "switches": {
    "TEXTURED": "_MainTex",
    "GREY": "_GrayFloat",
    "DISSOLVE": "_Amount",
    "RIM": "_RimColor",
    "SCREEN_CLIP": ["_MaskX0", "_MaskY0", "_MaskX2", "_MaskY2"]
  },
  "passes": [{"lit": true}]
}
---
VARYING vec2 v_uv;
VARYING vec4 v_color;
VARYING vec3 v_local;

#ifdef VERTEX
#ifdef GRASS
// Blades bend more towards their tips: with the wind, and with a push near where it was given.
vec3 Bend(vec3 world) {
    float height = max(a_position.y, 0.0);
    float nearness = 1.0 / (1.0 + distance(a_position.xz, _position.xz));
    float gust = sin(u_time * 1.7 + world.x * 0.6 + world.z * 0.4);
    vec3 push = mat3(ModelMatrix()) * _Force.xyz * (0.3 * nearness);
    return (push + vec3(1.0, 0.0, 0.4) * (gust * _Wind)) * height;
}
#endif

void main() {
    mat4 model = ModelMatrix();
    vec3 world = (model * vec4(a_position, 1.0)).xyz;
#ifdef GRASS
    world += Bend(world);
#endif
#ifdef HIDDEN_RIM
    // Drawn a body's width nearer, so that a character never hides itself.
    world += normalize(u_cameraPosition - world);
#endif
    Place(world, WorldNormal(model));
    v_uv = Tiled(a_uv, _MainTex_Tiling);
    v_color = a_color * _Color * _TintColor;
    v_local = a_position;
}
#endif

#ifdef FRAGMENT
float Blotches(vec3 point) {
    vec3 waves = sin(point * 9.0 + 2.0 * sin(point.yzx * 13.0));
    return 0.5 + dot(waves, vec3(0.166));
}

#ifdef SEE_THROUGH
// 1 on the line from the camera through the point of _SeeThrough, falling to 0 at its radius there,
// measured across a cone so that nearer surfaces open as wide on the screen.
float SeeThroughShare() {
    vec3 toFocus = _SeeThrough.xyz - u_cameraPosition;
    float focusDistance = max(length(toFocus), 1e-3);
    vec3 axis = toFocus / focusDistance;
    vec3 toPoint = v_position - u_cameraPosition;
    float along = max(dot(toPoint, axis), 1e-3);
    float across = length(toPoint - axis * along) * focusDistance / along;
    return 1.0 - smoothstep(0.55 * _SeeThrough.w, _SeeThrough.w, across);
}
#endif

void main() {
#if defined(SCREEN_CLIP) && !defined(SHADOW_CASTER)
    if (Inside(ViewportPoint(), vec2(_MaskX0, _MaskY0), vec2(_MaskX2, _MaskY2)) == 0.0) {
        discard;
    }
#endif
#if defined(DEPTH_ONLY)
    // Only the depth counts: the nearest surface alone then passes the next pass's test.
    fragColor = vec4(0.0);
#elif defined(HIDDEN_RIM)
    float glow = 0.25 + 0.75 * Rim(_BlockRimPower);
    fragColor = vec4(_BlockRimColor.rgb, _BlockRimColor.a * glow);
#else
    vec4 surface = v_color;
#ifdef TEXTURED
    surface *= texture(_MainTex, v_uv);
#endif
#ifdef CUTOUT
    if (surface.a < _Cutoff) {
        discard;
    }
#endif
    vec3 color = Lit(surface.rgb) + _Emission.rgb;
#ifdef RIM
    color += _RimColor.rgb * (_RimColor.a * Rim(_RimPower));
#endif
#ifdef GREY
    color = mix(color, vec3(Luminance(color)), _GrayFloat);
#endif
#ifdef DISSOLVE
    float remaining = Blotches(v_local) - _Amount;
    if (remaining <= 0.0) {
        discard;
    }
    color = mix(_DissolveColor.rgb, color, min(remaining * 14.0, 1.0));
#endif
#ifdef SEE_THROUGH
    surface.a = mix(1.0, surface.a, SeeThroughShare());
#endif
    Output(Fogged(color), surface.a);
#endif
}
#endif
