// Fills from the edge at v = 1.
{
  "extends": "Effects/SkillArea",
  "passes": [{"blend": "alpha", "cull": "off", "decal": true, "define": ["RECTANGLE"]}]
}
