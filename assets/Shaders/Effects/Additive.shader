// Fire, sparks and magic: adds its light to what is behind it.
{
  "extends": "Effects/Blended",
  "passes": [{"blend": "additive", "cull": "off", "define": ["ADDITIVE"]}]
}
