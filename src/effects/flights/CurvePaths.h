#pragma once

#include "platform/math/Curve.h"
#include "platform/scene/Component.h"

namespace Vesk {

// The curves by which designers shape the flights, on the template "UI/Base/pathcurve".
class CurvePaths final : public Component {
public:
    static void Describe(Fields<CurvePaths>& fields);

    Curve AutoDropCurve{{0, 1}, {1, 0}};
    Curve DrawSpeedCurve{{0, 0}, {1, 1}};
    Curve DrawScaleCurve{{0, 1}, {1, 0.3f}}; // files set it, but no flight applies it
    Curve TraceSpeedCurve{{0, 0}, {1, 1}};
    Curve ForceMoveCurveDis = Curve::Linear(0, 0, 1, 1);
    Curve ProjectileCurve = Curve::Linear(0, 0, 1, 1);
};

} // namespace Vesk
