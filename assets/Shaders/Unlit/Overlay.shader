// Covers whatever the camera drew before it: fades and debug drawing.
{
  "extends": "Unlit/Transparent",
  "queue": 4000,
  "passes": [{"blend": "alpha", "cull": "off", "depthTest": "off", "fog": false}]
}
