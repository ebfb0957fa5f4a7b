// Shows its colours as they are, but for fog.
{
  "castsShadows": true,
  "fade": "_Color",
  "properties": {"_Color": [1, 1, 1, 1], "_MainTex": "white", "_GrayFloat": 0},
  "switches": {"TEXTURED": "_MainTex", "GREY": "_GrayFloat"},
  "passes": [{}]
}
---
VARYING vec2 v_uv;
VARYING vec2 v_maskUv;
VARYING vec4 v_color;

#ifdef VERTEX
void main() {
    PlaceVertex();
    v_uv = Tiled(a_uv, _MainTex_Tiling);
    v_maskUv = a_uv;
    v_color = a_color * _Color;
}
#endif

#ifdef FRAGMENT
void main() {
    vec4 color = v_color;
#ifdef TEXTURED
    color *= texture(_MainTex, v_uv);
#endif
#ifdef MASKED
    color.a = v_color.a * texture(_Mask, v_maskUv).a;
#endif
#ifdef CUTOUT
    if (color.a < _Cutoff) {
        discard;
    }
#endif
#ifdef GREY
    color.rgb = mix(color.rgb, vec3(Luminance(color.rgb)), _GrayFloat);
#endif
    Output(Fogged(color.rgb), color.a);
}
#endif
