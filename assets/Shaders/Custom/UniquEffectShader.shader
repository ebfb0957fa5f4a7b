// An after-image: a ghost in _Color, brightest at its edges.
{
  "queue": 3000,
  "properties": {"_Color": [0, 1, 1, 1]},
  "passes": [{"blend": "alpha"}]
}
---
#ifdef VERTEX
void main() {
    PlaceVertex();
}
#endif

#ifdef FRAGMENT
void main() {
    Output(_Color.rgb, _Color.a * (0.2 + 0.7 * Rim(1.5)));
}
#endif
