// Widgets, cut by up to four panels. A vertex colour of pure black asks for the picture in grey.
{
  "queue": 3000,
  "properties": {
    "_MainTex": "white", "_ClipMask": "white", "_ClipCount": 0,
    "_ClipToX": "identity", "_ClipToY": "identity",
    "_ClipSharpnessX": [1, 1, 1, 1], "_ClipSharpnessY": [1, 1, 1, 1]
  },
  "switches": {"CLIPPED": "_ClipCount", "MASKED": "_ClipMask"},
  "passes": [{"blend": "alpha", "cull": "off", "fog": false}]
}
---
VARYING vec2 v_uv;
VARYING vec4 v_color;
#ifdef CLIPPED
// One component for each clip region, whose edges lie at -1 and 1.
VARYING vec4 v_clipX;
VARYING vec4 v_clipY;
#endif

#ifdef VERTEX
void main() {
    PlaceVertex();
    v_color = a_color;
#ifdef GLYPHS
    v_uv = a_uv / vec2(textureSize(_MainTex, 0));
    // Glyphs are whole pixels apart, so putting each corner on the grid maps texels onto pixels.
    // Rounding just past the half keeps the corners of a label at x.5 from parting.
    if (gl_Position.w == 1.0) {
        vec2 pixel = (gl_Position.xy * 0.5 + 0.5) * u_viewport.zw;
        gl_Position.xy = floor(pixel + 0.517) / u_viewport.zw * 2.0 - 1.0;
    }
#else
    v_uv = Tiled(a_uv, _MainTex_Tiling);
#endif
#ifdef CLIPPED
    v_clipX = _ClipToX * vec4(a_position.xyz, 1.0);
    v_clipY = _ClipToY * vec4(a_position.xyz, 1.0);
#endif
}
#endif

#ifdef FRAGMENT
void main() {
    vec4 texel = texture(_MainTex, v_uv);
    float opacity = v_color.a;
#ifdef CLIPPED
    vec4 inside = min((1.0 - abs(v_clipX)) * _ClipSharpnessX, (1.0 - abs(v_clipY)) * _ClipSharpnessY);
    opacity *= clamp(min(min(inside.x, inside.y), min(inside.z, inside.w)), 0.0, 1.0);
#ifdef MASKED
    opacity *= texture(_ClipMask, vec2(v_clipX.x, v_clipY.x) * 0.5 + 0.5).a;
#endif
#endif
#ifdef GLYPHS
    vec3 color = v_color.rgb;
#else
    bool grey = v_color.r + v_color.g + v_color.b < 0.001;
    vec3 color = grey ? vec3(Luminance(texel.rgb)) : texel.rgb * v_color.rgb;
#endif
#ifdef PREMULTIPLIED
    color *= opacity;
#endif
    Output(color, texel.a * opacity);
}
#endif
