// The colours of _MainTex in the shape of the alpha of _Mask, as a round minimap needs.
{
  "extends": "Unlit/Transparent",
  "properties": {"_Mask": "white"},
  "passes": [{"blend": "alpha", "cull": "off", "fog": false, "define": ["MASKED"]}]
}
