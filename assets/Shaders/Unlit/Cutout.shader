{
  "extends": "Unlit",
  "queue": 2450,
  "properties": {"_Cutoff": 0.5},
  "passes": [{"define": ["CUTOUT"]}]
}
