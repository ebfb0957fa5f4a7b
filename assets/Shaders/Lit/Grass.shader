// Sways in the wind and bends under _Force, given at _position. The roots are at y = 0.
{
  "extends": "Lit",
  "queue": 2450,
  "castsShadows": false,
  "movesVertices": true,
  "properties": {"_Cutoff": 0.5, "_Wind": 0.12, "_Force": [0, 0, 0, 0], "_position": [0, 0, 0, 0]},
  "switches": {"CUTOUT": "_MainTex"},
  "passes": [{"lit": true, "cull": "off", "define": ["GRASS"]}]
}
