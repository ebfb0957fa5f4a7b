// Adds an effect that was rendered to a texture, where glowing parts have left no alpha.
{
  "extends": "Effects/Blended",
  "passes": [{"blend": "additive", "cull": "off", "fog": false, "define": ["IGNORE_TEXTURE_ALPHA"]}]
}
