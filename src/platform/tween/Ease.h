#pragma once

namespace Vesk {

// Scripts pass these by number.
// clang-format off
enum class Ease {
    InQuad, OutQuad, InOutQuad,
    InCubic, OutCubic, InOutCubic,
    InQuart, OutQuart, InOutQuart,
    InQuint, OutQuint, InOutQuint,
    InSine, OutSine, InOutSine,
    InExpo, OutExpo, InOutExpo,
    InCirc, OutCirc, InOutCirc,
    Linear, Spring,
    InBounce, OutBounce, InOutBounce,
    InBack, OutBack, InOutBack,
    InElastic, OutElastic, InOutElastic,
    Punch,
};
// clang-format on

// How far along a tween is at time t in [0, 1]. Every ease runs from exactly 0 to exactly 1, except
// the punch, which swings out and ends back at 0. A number that is no ease is linear.
float Eased(Ease ease, float t);

} // namespace Vesk
