// Four tiled layers, weighted by the four channels of _Control.
{
  "castsShadows": true,
  "properties": {
    "_Color": [1, 1, 1, 1],
    "_Control": "red",
    "_Layer0": "white",
    "_Layer1": "white",
    "_Layer2": "white",
    "_Layer3": "white"
  },
  "passes": [{"lit": true}]
}
---
VARYING vec2 v_uv;
VARYING vec3 v_color;

#ifdef VERTEX
void main() {
    PlaceVertex();
    v_uv = a_uv;
    v_color = a_color.rgb * _Color.rgb;
}
#endif

#ifdef FRAGMENT
void main() {
    vec4 weights = texture(_Control, Tiled(v_uv, _Control_Tiling));
    vec3 ground = weights.r * texture(_Layer0, Tiled(v_uv, _Layer0_Tiling)).rgb +
                  weights.g * texture(_Layer1, Tiled(v_uv, _Layer1_Tiling)).rgb +
                  weights.b * texture(_Layer2, Tiled(v_uv, _Layer2_Tiling)).rgb +
                  weights.a * texture(_Layer3, Tiled(v_uv, _Layer3_Tiling)).rgb;
    ground /= max(dot(weights, vec4(1.0)), 0.001);
    Output(Fogged(Lit(ground * v_color)), 1.0);
}
#endif
