// Lies on the ground without flickering against it: blob shadows and markers.
{
  "extends": "Unlit/Transparent",
  "queue": 2900,
  "passes": [{"blend": "alpha", "cull": "off", "decal": true}]
}
