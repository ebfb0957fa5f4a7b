// Lit and see-through: glass, water, a roof that would hide the player. The first pass keeps the
// nearest surface, so that a closed shape shows as one see-through skin and not as layers of faces.
// With "_SeeThrough" set to a point and a radius, only a cone from the camera round that point turns
// see-through, fading out towards its rim, and the rest of the shape stays as it was.
{
  "extends": "Lit",
  "queue": 3000,
  "castsShadows": false,
  "properties": {"_SeeThrough": [0, 0, 0, 0]},
  "switches": {"SEE_THROUGH": "_SeeThrough"},
  "passes": [
    {"blend": "alpha", "depthWrite": true, "define": ["DEPTH_ONLY"]},
    {"lit": true, "blend": "alpha"}
  ]
}
