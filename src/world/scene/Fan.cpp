#include "world/scene/Fan.h"

#include "host/helpers/MathUtil.h"
#include "platform/math/Scalar.h"

#include <cmath>
#include <numbers>

namespace Vesk {
namespace {

// The bearing is worked out in single precision, whose arc cosine is off by up to 1e-3 radians
// straight ahead or behind; a point nearer than this, in radians, to the fan's edges is left to it.
constexpr double kUndecided = 1e-2;
// Beyond this heading, in degrees, single precision loses too much of the turn.
constexpr float kLargestQuickHeading = 1e4f;
// Nearer the apex the bearing goes by its own rule for a point without a direction, and so it does
// where single precision cannot square the offset.
constexpr double kShortestQuickOffset = 1e-3;
constexpr double kLongestQuickOffset = 1e18;
// Below this share of the offset, the sign of x may be lost in the bearing's division.
constexpr double kLeastQuickSide = 1e-30;

// In degrees, clockwise from +z.
float Bearing(Vector3 offset) {
    const Vector3 direction = Math::Normalized(offset);
    const float degrees = MathUtil::ConvertToDegree(MathUtil::ACos(direction.z));
    return direction.x < 0 ? -degrees : degrees;
}

} // namespace

Fan::Fan(Vector3 apex, float width, float heading)
    : _apex(apex), _halfWidth(width / 2), _heading(heading) {
    // A fan as wide as the circle, or wider, or of no width, keeps to the bearing.
    _hasQuickTest =
        _halfWidth > 0 && _halfWidth < 180 && std::abs(_heading) <= kLargestQuickHeading;
    const double radians = MathUtil::ConvertToRadian(heading);
    _headingX = std::sin(radians);
    _headingZ = std::cos(radians);
    _cosHalfWidth = std::cos(_halfWidth * std::numbers::pi / 180);
}

bool Fan::Contains(Vector3 point) const {
    if (!_hasQuickTest) {
        return ContainsByBearing(point);
    }
    // The bearing is the angle, clockwise from +z, of the point (x', z) with x' as long as the
    // offset across z, on x's side; so the point is inside where (x', z) turns less than half the
    // width from the heading, where the cosine of that turn is larger than the half width's.
    const Vector3 offset = point - _apex;
    const double x = offset.x;
    const double y = offset.y;
    const double z = offset.z;
    const double length = std::sqrt(x * x + y * y + z * z);
    if (!(length > kShortestQuickOffset && length < kLongestQuickOffset) ||
        std::abs(x) < kLeastQuickSide * length) {
        return ContainsByBearing(point);
    }
    const double across = std::copysign(std::sqrt(x * x + y * y), x);
    // The cosines differ by no more than the angles do.
    const double lead = _headingX * across + _headingZ * z - _cosHalfWidth * length;
    if (lead > kUndecided * length) {
        return true;
    }
    if (lead < -kUndecided * length) {
        return false;
    }
    return ContainsByBearing(point);
}

bool Fan::ContainsByBearing(Vector3 point) const {
    const float bearing = Bearing(point - _apex);
    return std::abs(Math::DeltaAngle(_heading, bearing)) < _halfWidth;
}

} // namespace Vesk
