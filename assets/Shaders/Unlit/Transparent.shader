{
  "extends": "Unlit",
  "queue": 3000,
  "castsShadows": false,
  "passes": [{"blend": "alpha"}]
}
