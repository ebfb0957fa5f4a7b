// Lit and see-through: glass, water, a roof that would hide the player. The first pass keeps the
// nearest surface, so that a closed shape shows as one see-through skin and not as layers of faces.
{
  "extends": "Lit",
  "queue": 3000,
  "castsShadows": false,
  "passes": [
    {"blend": "alpha", "depthWrite": true, "define": ["DEPTH_ONLY"]},
    {"lit": true, "blend": "alpha"}
  ]
}
