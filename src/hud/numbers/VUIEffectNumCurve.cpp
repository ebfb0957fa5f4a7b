/*
 * Turns a floating number's kind, age and screen side into its opacity, scale and offset. The
 * constructor fills every curve with a default, Describe exposes the curves by name, and Evaluate
 * picks four of them for the kind and reads them at one time. Evaluate changes nothing, so many
 * numbers can share one set. Times are seconds after the delay, and offsets are in the units of
 * the label's local position.
 */
#include "hud/numbers/VUIEffectNumCurve.h"

#include "platform/scene/Declare.h"

namespace Vesk {
namespace {

struct SmoothKey {
    float time;
    float value;
    // The slope on both sides of the key, in value per second.
    float tangent;
};

Curve Smooth(std::initializer_list<SmoothKey> keys) {
    Curve curve;
    for (const SmoothKey& key : keys) {
        // The same slope goes in and out, so the curve has no corner at a key.
        curve.AddKey({key.time, key.value, key.tangent, key.tangent});
    }
    return curve;
}

} // namespace

VESK_COMPONENT(VUIEffectNumCurve, Component);

// The compiler does not check that a text agrees with its member, so a new curve needs care here,
// as well as a default in the constructor.
void VUIEffectNumCurve::Describe(Fields<VUIEffectNumCurve>& fields) {
    fields.Add("critScaleCurve", &VUIEffectNumCurve::critScaleCurve);
    fields.Add("normalScaleCurve", &VUIEffectNumCurve::normalScaleCurve);
    fields.Add("alphaCurve", &VUIEffectNumCurve::alphaCurve);
    fields.Add("upOffsetCurve", &VUIEffectNumCurve::upOffsetCurve);
    fields.Add("leftOffsetCurve", &VUIEffectNumCurve::leftOffsetCurve);
    fields.Add("rightOffsetCurve", &VUIEffectNumCurve::rightOffsetCurve);
    fields.Add("brNormalAttScaleCurve", &VUIEffectNumCurve::brNormalAttScaleCurve);
    fields.Add("beCritScaleCurve", &VUIEffectNumCurve::beCritScaleCurve);
    fields.Add("beNormalAttUpCurve", &VUIEffectNumCurve::beNormalAttUpCurve);
    fields.Add("beCritUpCurve", &VUIEffectNumCurve::beCritUpCurve);
    fields.Add("beCritRightCurve", &VUIEffectNumCurve::beCritRightCurve);
    fields.Add("AddAtrAlphaCurve", &VUIEffectNumCurve::AddAtrAlphaCurve);
    fields.Add("AddHPScaleCurve", &VUIEffectNumCurve::AddHPScaleCurve);
    fields.Add("AddHPXOffsetCurve", &VUIEffectNumCurve::AddHPXOffsetCurve);
    fields.Add("AddHPYOffsetCurve", &VUIEffectNumCurve::AddHPYOffsetCurve);
    fields.Add("AddExpScaleCurve", &VUIEffectNumCurve::AddExpScaleCurve);
    fields.Add("AddExpXOffsetCurve", &VUIEffectNumCurve::AddExpXOffsetCurve);
    fields.Add("AddExpYOffsetCurve", &VUIEffectNumCurve::AddExpYOffsetCurve);
    fields.Add("BuffScaleCurve", &VUIEffectNumCurve::BuffScaleCurve);
    fields.Add("BuffXOffset", &VUIEffectNumCurve::BuffXOffset);
    fields.Add("BuffYOffset", &VUIEffectNumCurve::BuffYOffset);
    fields.Add("BeBuffScaleCurve", &VUIEffectNumCurve::BeBuffScaleCurve);
    fields.Add("BeBuffXOffset", &VUIEffectNumCurve::BeBuffXOffset);
    fields.Add("BeBuffYOffset", &VUIEffectNumCurve::BeBuffYOffset);
    fields.Add("DodgeScaleCurve", &VUIEffectNumCurve::DodgeScaleCurve);
    fields.Add("DodgeXOffset", &VUIEffectNumCurve::DodgeXOffset);
    fields.Add("DodgeYOffset", &VUIEffectNumCurve::DodgeYOffset);
}

// With these defaults a component added by code works without any stored data.
VUIEffectNumCurve::VUIEffectNumCurve() {
    // Starts at 1.14 and drops to 0.75 within 0.083 seconds, then holds: the number flashes large
    // and settles.
    critScaleCurve = Smooth({{0, 1.137299f, 1.856045f},
                             {0.06670364f, 1.001875f, -13.28931f},
                             {0.08318089f, 0.75f, -0.2170049f},
                             {0.634263f, 0.75f, 0}});
    // Falls from 1.31 to 0.75 by 0.16 seconds, bounces to 0.89 at 0.2, and settles near 0.75.
    normalScaleCurve = Smooth({{0, 1.310664f, 2.748957f},
                               {0.1463672f, 1.165664f, -8.444594f},
                               {0.1585024f, 0.7527834f, 0},
                               {0.2021729f, 0.885905f, -0.5020344f},
                               {0.3275428f, 0.7545364f, -0.0241007f},
                               {1.04245f, 0.7381861f, -0.08029709f}});
    // The first key lies before zero, so a number enters this segment a third of the way along,
    // still almost opaque, and is down to 0.65 after about a second.
    alphaCurve =
        Smooth({{-0.488783f, 1.007621f, -0.01750643f}, {0.9989573f, 0.6524582f, -0.7391844f}});
    // Nearly half of the climb to 148 is done in the first 0.044 seconds; the rest takes about a
    // second.
    upOffsetCurve = Smooth({{0, 1, 1195.927f},
                            {0.04420594f, 74.5872f, 132.6803f},
                            {0.4523242f, 113.3373f, 85.18744f},
                            {0.994842f, 147.8024f, 50.69077f}});
    // Practically constant: a small step to the side, not a drift.
    leftOffsetCurve = Smooth({{0, 1.677212f, 0}, {1, 1.677212f, -0.1004488f}});
    rightOffsetCurve = Smooth({{0, 0.0003361348f, 0}, {0.8096234f, 0.02873949f, 0}});
    brNormalAttScaleCurve = Smooth({{0, 0.4597636f, 0.9950988f},
                                    {0.1152221f, 0.5498469f, 0.03377613f},
                                    {0.9883608f, 0.4818555f, -0.1474209f}});
    // Needs critScaleCurve to be filled already, so it must stay below it.
    beCritScaleCurve = critScaleCurve;
    // Negative heights: these numbers sink, from -2 to -60 within 0.05 seconds and on to -90.
    beNormalAttUpCurve = Smooth({{0.001708126f, -2.017147f, -472.8087f},
                                 {0.04957091f, -60.28903f, -12.04255f},
                                 {0.339807f, -61.31773f, -10.24178f},
                                 {0.997583f, -90.14711f, -116.4707f}});
    beCritUpCurve = Smooth({{0, -45.15004f, 0},
                            {0.4462334f, -45.18419f, -6.599426f},
                            {0.9965701f, -69.87576f, -147.6488f}});
    // Also negative, so the drift is to the left, from -5 to -25.
    beCritRightCurve = Smooth({{0, -5.10661f, -2.202409f}, {0.9973108f, -24.69862f, -36.97448f}});
    // Stays opaque for a second and then fades to 0.27 at 1.49, which suits the gains that run for
    // 1.5 seconds. AddHP and AddMP run for 1.3, so they end before the fade reaches that value.
    AddAtrAlphaCurve = Smooth({{0, 1.002183f, 0},
                               {0.998535f, 0.9968652f, 0.01380474f},
                               {1.489199f, 0.2671179f, -0.7424356f}});
    AddHPScaleCurve = Smooth({{0, 0.5501702f, 0}, {1, 0.5501702f, 0}});
    AddHPXOffsetCurve = Smooth({{0, 0, 2}, {1, 1, 0}});
    AddHPYOffsetCurve = Smooth({{0, 30.68073f, 106.157f}, {1, 100.2869f, 53.81576f}});
    AddExpScaleCurve = Smooth({{0, 0.7198042f, 0}, {1, 0.7198042f, 0}});
    AddExpXOffsetCurve = Smooth({{0, -0.001011631f, 0}, {1, -0.001011631f, 0}});
    // Begins at 125, above the 100 where AddHPYOffsetCurve ends, so experience and health gained
    // together do not overlap.
    AddExpYOffsetCurve = Smooth({{0, 125.0816f, 64.33627f}, {0.9923358f, 188.9248f, 64.33627f}});
    BuffScaleCurve = Smooth({{0, 0.648474f, 2.305056f},
                             {0.1055713f, 0.7386138f, -0.2826876f},
                             {1.002768f, 0.6297125f, -0.07978274f}});
    BuffXOffset = Smooth({{0, 20.0574f, 9.529058f}, {0.9955693f, 50.86413f, 14.87566f}});
    // Sinks from -5 to -40 while BuffXOffset carries the number from 20 to 51 sideways.
    BuffYOffset = Smooth({{0, -5.124597f, -35.45992f}, {0.9980634f, -40.1121f, -21.88643f}});
    // Differs from the Buff set only in two key times, but is kept apart so that either can be
    // changed alone.
    BeBuffScaleCurve = Smooth({{-0.00417535f, 0.648474f, 2.305056f},
                               {0.1055713f, 0.7386138f, -0.2826876f},
                               {1.002768f, 0.6297125f, -0.07978274f}});
    BeBuffXOffset = Smooth({{0, 20.0574f, 9.529058f}, {1, 50.86413f, 14.87566f}});
    BeBuffYOffset = Smooth({{0, -5.124597f, -35.45992f}, {0.9980634f, -40.1121f, -21.88643f}});
    DodgeScaleCurve = Smooth({{0, 0.5996196f, 0}, {1, 0.5996196f, 0}});
    DodgeXOffset = Smooth({{0, 0, 0}, {1.038797f, -0.006382942f, 0}});
    // Read as the way across, so a dodge slides from 15 to 119 to the right while its height
    // hardly changes.
    DodgeYOffset = Smooth({{0, 14.83106f, 315.376f},
                           {0.1981941f, 80.40952f, 24.59946f},
                           {0.4144325f, 85.24579f, 52.21807f},
                           {1, 119.466f, 65.07753f}});
}

VUIEffectNumCurve::Look VUIEffectNumCurve::Evaluate(HurtEffectType type, float time,
                                                    bool inLeftHalf) const {
    // Mirrors the way across for kinds that pass it on. A positive curve then leads away from the
    // middle of the screen on both halves.
    const float side = inLeftHalf ? -1 : 1;
    // The vertical curve comes before the horizontal one. Swapping them still compiles, but turns
    // the path by a quarter. Without a direction the path is the same on both halves.
    const auto look = [time](const Curve& alpha, const Curve& scale, const Curve& up,
                             const Curve& across, float direction = 1) {
        // For Sleep on the left half at time 0, across is 20.06 * -1 and up is -5.12, so the
        // offset is (-20.06, -5.12) at scale 0.65.
        return Look{alpha.Evaluate(time),
                    scale.Evaluate(time),
                    {across.Evaluate(time) * direction, up.Evaluate(time)}};
    };

    using enum HurtEffectType;
    switch (type) {
    case Normal:
    case BeDodge:
        return look(alphaCurve, normalScaleCurve, upOffsetCurve, leftOffsetCurve, side);
    // Differs from Normal in the scale curve alone.
    case Crit:
        return look(alphaCurve, critScaleCurve, upOffsetCurve, leftOffsetCurve, side);
    case Dodge:
        // Stored sets rely on this: X is the way up, and Y the way across.
        return look(alphaCurve, DodgeScaleCurve, DodgeXOffset, DodgeYOffset);
    case AddHP:
    case AddMP:
        return look(AddAtrAlphaCurve, AddHPScaleCurve, AddHPYOffsetCurve, AddHPXOffsetCurve);
    case AddExp:
    case AddAnima:
    case AddMoney:
    case AddFiledScore:
        return look(AddAtrAlphaCurve, AddExpScaleCurve, AddExpYOffsetCurve, AddExpXOffsetCurve);
    case SlowDown:
    case Fixed:
    case Sleep:
        return look(alphaCurve, BuffScaleCurve, BuffYOffset, BuffXOffset, side);
    // Shares the way across with BeCrit, so a change to beCritRightCurve moves both. Neither is
    // mirrored.
    case BeNormal:
        return look(alphaCurve, brNormalAttScaleCurve, beNormalAttUpCurve, beCritRightCurve);
    case BeCrit:
        return look(alphaCurve, beCritScaleCurve, beCritUpCurve, beCritRightCurve);
    case BeSlowDown:
    case BeFixed:
    case BeSleep:
        return look(alphaCurve, BeBuffScaleCurve, BeBuffYOffset, BeBuffXOffset, side);
    // Takes Deadly, CritAddHP and numbers without an enumerator, which scripts may pass. They look
    // like Normal, but step to the right on both halves.
    default:
        return look(alphaCurve, normalScaleCurve, upOffsetCurve, leftOffsetCurve);
    }
}

} // namespace Vesk
