#include "platform/tween/Ease.h"

#include "platform/math/Scalar.h"

namespace Vesk {
namespace {

using Math::kPi;

template <int Exponent>
float Power(float t) {
    return std::pow(t, static_cast<float>(Exponent));
}

float Sine(float t) {
    return 1 - std::cos(t * kPi / 2);
}

float Exponential(float t) {
    return std::exp2(10 * (t - 1));
}

float Circular(float t) {
    return 1 - std::sqrt(1 - t * t);
}

// Read backwards it is a dropped ball, each of whose bounces is half as long as the one before.
float Bounce(float t) {
    constexpr float kFalls = 2.75f; // the whole time, in units of the first fall
    float time = t * kFalls;
    float halfArc = 0.125f;
    while (halfArc < 1 && time > 2 * halfArc) {
        time -= 2 * halfArc;
        halfArc *= 2;
    }
    return time * (2 * halfArc - time);
}

float Back(float t) {
    constexpr float kPullOfTenPercent = 1.70158f;
    return t * t * (t + kPullOfTenPercent * (t - 1));
}

constexpr float kSwingPeriod = 0.3f;

float Elastic(float t) {
    return Exponential(t) * std::cos((1 - t) * 2 * kPi / kSwingPeriod);
}

float Punch(float t) {
    return Exponential(1 - t) * std::sin(t * 2 * kPi / kSwingPeriod);
}

float Spring(float t) {
    constexpr float kHalfSwings = 3;
    return 1 - Power<3>(1 - t) * std::cos(t * t * kHalfSwings * kPi);
}

// Three eases in a row, in, out and in-out, made of one inward curve.
struct Family {
    Ease first;
    float (*in)(float);
};

constexpr Family kFamilies[] = {
    {Ease::InQuad, Power<2>},   {Ease::InCubic, Power<3>}, {Ease::InQuart, Power<4>},
    {Ease::InQuint, Power<5>},  {Ease::InSine, Sine},      {Ease::InExpo, Exponential},
    {Ease::InCirc, Circular},   {Ease::InBounce, Bounce},  {Ease::InBack, Back},
    {Ease::InElastic, Elastic},
};

} // namespace

float Eased(Ease ease, float t) {
    t = Math::Clamp01(t);
    if (t == 0 || t == 1) {
        return ease == Ease::Punch ? 0 : t;
    }
    if (ease == Ease::Punch) {
        return Punch(t);
    }
    if (ease == Ease::Spring) {
        return Spring(t);
    }
    for (const auto& [first, in] : kFamilies) {
        switch (static_cast<std::int64_t>(ease) - static_cast<int>(first)) {
        case 0:
            return in(t);
        case 1:
            return 1 - in(1 - t);
        case 2:
            return t < 0.5f ? in(2 * t) / 2 : 1 - in(2 - 2 * t) / 2;
        default:
            break;
        }
    }
    return t;
}

} // namespace Vesk
