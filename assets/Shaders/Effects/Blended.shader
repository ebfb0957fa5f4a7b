// Smoke, dust and trails. The alpha of _Cutout thins it; _Rotation turns its texture; it is cut to
// the part of the viewport between (_MaskX0, _MaskY0) and (_MaskX2, _MaskY2).
{
  "queue": 3000,
  "properties": {
    "_Color": [1, 1, 1, 1],
    "_TintColor": [1, 1, 1, 1],
    "_MainTex": "white",
    "_Cutout": "white",
    "_Rotation": "identity",
    "_MaskX0": 0,
    "_MaskY0": 0,
    "_MaskX2": 1,
    "_MaskY2": 1
  },
  "switches": {
    "THINNED": "_Cutout",
    "SCREEN_CLIP": ["_MaskX0", "_MaskY0", "_MaskX2", "_MaskY2"]
  },
  "passes": [{"blend": "alpha", "cull": "off"}]
}
---
VARYING vec2 v_uv;
VARYING vec2 v_cutoutUv;
VARYING vec4 v_color;

#ifdef VERTEX
void main() {
    PlaceVertex();
    v_uv = Tiled((_Rotation * vec4(a_uv, 0.0, 1.0)).xy, _MainTex_Tiling);
    v_cutoutUv = Tiled(a_uv, _Cutout_Tiling);
    v_color = a_color * _Color * _TintColor;
}
#endif

#ifdef FRAGMENT
void main() {
    vec4 texel = texture(_MainTex, v_uv);
#ifdef IGNORE_TEXTURE_ALPHA
    texel.a = 1.0;
#endif
    vec4 color = v_color * texel;
#ifdef THINNED
    color.a *= texture(_Cutout, v_cutoutUv).a;
#endif
#ifdef SCREEN_CLIP
    color.a *= Inside(ViewportPoint(), vec2(_MaskX0, _MaskY0), vec2(_MaskX2, _MaskY2));
#endif
#ifdef ADDITIVE
    Output(color.rgb, color.a * FogVisibility());
#else
    Output(Fogged(color.rgb), color.a);
#endif
}
#endif
