/*
 * Binds the curves to the field names under which template data sets them; CurvePathEffect reads
 * most of them as it starts flights.
 */
#include "effects/flights/CurvePaths.h"

#include "platform/scene/Declare.h"

namespace Vesk {

VESK_COMPONENT(CurvePaths, Component);

void CurvePaths::Describe(Fields<CurvePaths>& fields) {
    fields.Add("AutoDropCurve", &CurvePaths::AutoDropCurve);
    fields.Add("DrawSpeedCurve", &CurvePaths::DrawSpeedCurve);
    fields.Add("DrawScaleCurve", &CurvePaths::DrawScaleCurve);
    fields.Add("TraceSpeedCurve", &CurvePaths::TraceSpeedCurve);
    fields.Add("ForceMoveCurveDis", &CurvePaths::ForceMoveCurveDis);
    fields.Add("ProjectileCurve", &CurvePaths::ProjectileCurve);
}

} // namespace Vesk
