/*
 * Finds named lists of points in the scene, and evaluates and measures a smooth curve through any
 * list of points. The two static curve functions use no component, so a tween can pass its own
 * points; Length is built on PointAt and so measures the very curve that objects follow.
 */
#include "platform/tween/paths/TweenPath.h"

#include "platform/base/Text.h"
#include "platform/scene/Declare.h"
#include "platform/scene/SceneGraph.h"
#include "platform/tween/paths/Spline.h"

namespace Vesk {

VESK_COMPONENT(TweenPath, Component);

void TweenPath::Describe(Fields<TweenPath>& fields) {
    fields.Add("name", &TweenPath::_name);
    fields.Add("points", &TweenPath::_points);
}

const TweenPath* TweenPath::Find(std::string_view name) {
    for (const TweenPath* path : SceneGraph::FindAll<TweenPath>()) {
        const std::string& own = path->_name.empty() ? path->Owner().Name() : path->_name;
        if (path->IsRunning() && Text::EqualsIgnoringCase(own, name)) {
            return path;
        }
    }
    return nullptr;
}

Vector3 TweenPath::PointAt(std::span<const Vector3> points, float fraction) {
    // Returns the last point exactly, and keeps lists without a stretch away from Locate, which
    // needs one.
    if (points.size() < 2 || fraction >= 1) {
        return points.empty() ? Math::kZero : points.back();
    }
    const int stretches = static_cast<int>(points.size()) - 1;
    // Two stretches that end where they began go there and back, and aren't a loop.
    const bool closed = stretches > 2 && Math::NearlyEqual(points.front(), points.back());
    const auto [index, t] = Spline::Locate(fraction * static_cast<float>(stretches), stretches);
    const auto point = [&](int each) { return points[each]; };
    // A closed list repeats its first point at the end, so the count leaves the repeat out. For A,
    // B, C, D, A the neighbour before the first A is then D, not A again.
    return Spline::Hermite(Spline::Around(index, closed ? stretches : stretches + 1, closed, point),
                           t);
}

float TweenPath::Length(std::span<const Vector3> points) {
    const float samples = static_cast<float>(points.size() * Spline::kSamplesPerStretch);
    float length = 0;
    // Adds up short chords at even fractions; an empty list never enters the loop and has length
    // 0.
    for (std::size_t sample = 0; sample < points.size() * Spline::kSamplesPerStretch; ++sample) {
        length += Math::Distance(PointAt(points, static_cast<float>(sample) / samples),
                                 PointAt(points, static_cast<float>(sample + 1) / samples));
    }
    return length;
}

} // namespace Vesk
