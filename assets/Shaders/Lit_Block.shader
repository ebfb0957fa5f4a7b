// Lit, and a glowing silhouette wherever scenery hides it. Its queue follows the scenery's.
{
  "extends": "Lit",
  "queue": 2480,
  "properties": {"_BlockRimColor": [0.4, 0.8, 1, 1], "_BlockRimPower": 1},
  "passes": [
    {"blend": "alpha", "depthTest": "hidden", "define": ["HIDDEN_RIM"]},
    {"lit": true}
  ]
}
