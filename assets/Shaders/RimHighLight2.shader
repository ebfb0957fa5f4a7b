// The flash of a character that is hit.
{
  "extends": "Lit",
  "properties": {"_RimPower": 0.5},
  "passes": [{"lit": true, "define": ["RIM"]}]
}
