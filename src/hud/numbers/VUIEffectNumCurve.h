#pragma once

#include "hud/numbers/HurtEffectType.h"
#include "platform/math/Curve.h"
#include "platform/math/Vector.h"
#include "platform/scene/Component.h"

namespace Vesk {

// The whole look of floating numbers: curves over the seconds since a number appeared.
class VUIEffectNumCurve : public Component {
public:
    struct Look {
        float alpha;
        float scale;
        Vector2 offset; // in interface units
    };

    static void Describe(Fields<VUIEffectNumCurve>& fields);

    VUIEffectNumCurve();

    // Some kinds are mirrored in the left half of the screen, so that they drift outwards.
    Look Evaluate(HurtEffectType type, float time, bool inLeftHalf) const;

private:
    Curve critScaleCurve;
    Curve normalScaleCurve;
    Curve alphaCurve;
    Curve upOffsetCurve;
    Curve leftOffsetCurve;
    Curve rightOffsetCurve;
    Curve brNormalAttScaleCurve;
    Curve beCritScaleCurve;
    Curve beNormalAttUpCurve;
    Curve beCritUpCurve;
    Curve beCritRightCurve;
    Curve AddAtrAlphaCurve;
    Curve AddHPScaleCurve;
    Curve AddHPXOffsetCurve;
    Curve AddHPYOffsetCurve;
    Curve AddExpScaleCurve;
    Curve AddExpXOffsetCurve;
    Curve AddExpYOffsetCurve;
    Curve BuffScaleCurve;
    Curve BuffXOffset;
    Curve BuffYOffset;
    Curve BeBuffScaleCurve;
    Curve BeBuffXOffset;
    Curve BeBuffYOffset;
    Curve DodgeScaleCurve;
    Curve DodgeXOffset;
    Curve DodgeYOffset;
};

} // namespace Vesk
