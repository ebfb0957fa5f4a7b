// Lit and see-through: glass, water, a roof that would hide the player.
{
  "extends": "Lit",
  "queue": 3000,
  "castsShadows": false,
  "passes": [{"lit": true, "blend": "alpha"}]
}
