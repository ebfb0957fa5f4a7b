// A flat shape in _Color, with its alpha multiplied in so that it blurs cleanly.
{
  "properties": {"_Color": [1, 1, 1, 1]},
  "passes": [{"depthTest": "off", "depthWrite": false, "cull": "off", "fog": false}]
}
---
#ifdef VERTEX
void main() {
    PlaceVertex();
}
#endif

#ifdef FRAGMENT
void main() {
    fragColor = vec4(_Color.rgb * _Color.a, _Color.a);
}
#endif
