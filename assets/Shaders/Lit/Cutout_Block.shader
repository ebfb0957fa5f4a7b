{
  "extends": "Lit_Block",
  "properties": {"_Cutoff": 0.5},
  "passes": [
    {"blend": "alpha", "depthTest": "hidden", "define": ["HIDDEN_RIM"]},
    {"lit": true, "define": ["CUTOUT"]}
  ]
}
