// Leaves and fences: whatever is more transparent than _Cutoff is left out.
{
  "extends": "Lit",
  "queue": 2450,
  "properties": {"_Cutoff": 0.5},
  "passes": [{"lit": true, "define": ["CUTOUT"]}]
}
