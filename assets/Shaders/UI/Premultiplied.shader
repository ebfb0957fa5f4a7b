// For a picture whose colours are already multiplied by its alpha, as a camera's target is.
{
  "extends": "UI/Image",
  "passes": [{"blend": "premultiplied", "cull": "off", "fog": false, "define": ["PREMULTIPLIED"]}]
}
