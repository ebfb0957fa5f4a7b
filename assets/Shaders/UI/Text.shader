// Labels in a dynamic font. Texture coordinates count texels.
{
  "extends": "UI/Image",
  "passes": [{"blend": "alpha", "cull": "off", "fog": false, "define": ["GLYPHS"]}]
}
