/*
 * Measures a curve through control points and tells what lies at a given distance along it. The
 * queries by distance rest on Surveyed, which on first use builds a table of running lengths and
 * the sorted places of the speed and orientation points, and keeps it in `_survey` until EditShape
 * drops it. Measuring happens in the object's own space, and positions and rotations become world
 * values only as they are returned.
 */
#include "platform/tween/paths/CameraPath.h"

#include "platform/scene/Declare.h"
#include "platform/tween/paths/Spline.h"

namespace Vesk {

using Spline::kSamplesPerStretch;

VESK_COMPONENT(CameraPath, Component);

void CameraPath::ControlPoint::Describe(Fields<ControlPoint>& fields) {
    fields.Add("position", &ControlPoint::position);
    fields.Add("forwardHandle", &ControlPoint::forwardHandle);
    fields.Add("backwardHandle", &ControlPoint::backwardHandle);
}

void CameraPath::Anchor::Describe(Fields<Anchor>& fields) {
    fields.Add("placement", &Anchor::placement);
    fields.Add("point", &Anchor::point);
    fields.Add("pointA", &Anchor::pointA);
    fields.Add("pointB", &Anchor::pointB);
    fields.Add("curveFraction", &Anchor::curveFraction);
    fields.Add("percent", &Anchor::percent);
}

void CameraPath::SpeedPoint::Describe(Fields<SpeedPoint>& fields) {
    fields.Add("at", &SpeedPoint::at);
    fields.Add("speed", &SpeedPoint::speed);
}

void CameraPath::OrientationPoint::Describe(Fields<OrientationPoint>& fields) {
    fields.Add("at", &OrientationPoint::at);
    fields.Add("rotation", &OrientationPoint::rotation);
}

void CameraPath::Shape::Describe(Fields<Shape>& fields) {
    fields.Add("points", &Shape::points);
    fields.Add("loop", &Shape::loop);
    fields.Add("interpolation", &Shape::interpolation);
    fields.Add("tension", &Shape::tension);
    fields.Add("bias", &Shape::bias);
    fields.Add("speeds", &Shape::speeds);
    fields.Add("orientations", &Shape::orientations);
}

void CameraPath::Describe(Fields<CameraPath>& fields) {
    fields.Add("shape", &CameraPath::_shape);
}

CameraPath::Shape& CameraPath::EditShape() {
    // Dropped before the caller writes, so the reference is good for changes made before the next
    // query. A later change through the same reference would leave the old survey in use.
    _survey.reset();
    return _shape;
}

float CameraPath::Length() const {
    // The table begins with a 0, so there is a last entry even without stretches, and the length
    // is then 0.
    return Surveyed().distances.back();
}

Vector3 CameraPath::PositionAt(float distance) const {
    // Without a stretch the table has a single entry, too few for the search below, and LocalPoint
    // has nothing to locate.
    if (StretchCount() == 0) {
        return Owner().PointToWorld(_shape.points.empty() ? Math::kZero
                                                          : _shape.points[0].position);
    }
    const std::vector<float>& distances = Surveyed().distances;
    // The first and last entries are left out of the search, so `next` and the entry before it
    // both exist for any distance. With entries 0, 1 and 3, a distance of 2 finds the 3 and gives
    // sample 1 + 0.5 = 1.5.
    const auto next = std::upper_bound(distances.begin() + 1, distances.end() - 1, distance);
    const float sample = static_cast<float>(next - 1 - distances.begin()) +
                         Math::InverseLerp(*(next - 1), *next, distance);
    // Uses the real interpolation, even where the survey measured another, so the easing of a
    // smooth step shows in the movement.
    return Owner().PointToWorld(LocalPoint(sample / kSamplesPerStretch, _shape.interpolation));
}

std::optional<float> CameraPath::SpeedAt(float distance) const {
    const std::optional<Span> span = SpanAt(Surveyed().speeds, distance);
    if (!span) {
        return std::nullopt;
    }
    // A span holds indices into the shape's own list, not into the marks, which are sorted and may
    // leave points out.
    return Math::Lerp(_shape.speeds[span->from].speed, _shape.speeds[span->to].speed, span->t);
}

std::optional<Quaternion> CameraPath::RotationAt(float distance) const {
    const std::optional<Span> span = SpanAt(Surveyed().orientations, distance);
    if (!span) {
        return std::nullopt;
    }
    const Quaternion from = Math::Normalized(_shape.orientations[span->from].rotation);
    const Quaternion to = Math::Normalized(_shape.orientations[span->to].rotation);
    // Eased, so the turning slows down at each orientation point instead of changing pace
    // abruptly. The stored rotations are relative to the object, hence its own rotation in front.
    return Owner().Rotation() * Math::Slerp(from, to, Math::SmoothStep(0, 1, span->t));
}

int CameraPath::StretchCount() const {
    const int count = static_cast<int>(_shape.points.size());
    // Four points make three stretches, or four on a loop, where the last leads back to the first
    // point.
    return count < 2 ? 0 : count - (_shape.loop ? 0 : 1);
}

Vector3 CameraPath::LocalPoint(float position, Interpolation interpolation) const {
    const std::vector<ControlPoint>& points = _shape.points;
    const auto [index, t] = Spline::Locate(position, StretchCount());
    const Spline::Stretch stretch =
        Spline::Around(index, static_cast<int>(points.size()), _shape.loop,
                       [&](int each) { return points[each].position; });
    switch (interpolation) {
    case Interpolation::SmoothStep:
        return Math::Lerp(stretch.from, stretch.to, Math::SmoothStep(0, 1, t));
    case Interpolation::CatmullRom:
        return Spline::Hermite(stretch, t);
    case Interpolation::Hermite:
        return Spline::Hermite(stretch, t, _shape.tension, _shape.bias);
    case Interpolation::Bezier:
        // The remainder closes a loop: of four points, the stretch from index 3 ends with the
        // backward handle of point 0.
        return Spline::Bezier(stretch.from, points[index].forwardHandle, stretch.to,
                              points[(index + 1) % points.size()].backwardHandle, t);
    // Linear comes here, and so does any number that names no interpolation.
    default:
        return Math::Lerp(stretch.from, stretch.to, t);
    }
}

const CameraPath::Survey& CameraPath::Surveyed() const {
    if (_survey) {
        return *_survey;
    }
    // Measuring a smooth step as it is would even out the slowing down that is its whole point.
    const Interpolation measured = _shape.interpolation == Interpolation::SmoothStep
                                       ? Interpolation::Linear
                                       : _shape.interpolation;
    const auto point = [&](int sample) {
        return LocalPoint(static_cast<float>(sample) / kSamplesPerStretch, measured);
    };
    // Stored before it is complete on purpose: MarksOf asks for lengths, which calls Surveyed
    // again. That call has to find `_survey` set and its distances filled, or it would start
    // measuring anew without end. So the distances come first and the marks after them.
    Survey& survey = _survey.emplace(Survey{.distances = {0}});
    // Each stretch adds 32 entries after the initial 0, so entry 32 * k is the distance to control
    // point k, which DistanceOf relies on. Three stretches give 97 entries.
    for (int sample = 0; sample < StretchCount() * kSamplesPerStretch; ++sample) {
        const float step = Math::Distance(point(sample), point(sample + 1));
        // A step that isn't finite counts as 0, since the running sum would carry it into all
        // later distances and spoil the search.
        survey.distances.push_back(survey.distances.back() + (Math::IsFinite(step) ? step : 0));
    }
    survey.speeds = MarksOf(_shape.speeds);
    survey.orientations = MarksOf(_shape.orientations);
    return survey;
}

std::optional<float> CameraPath::DistanceOf(const Anchor& anchor) const {
    if (anchor.placement == Placement::AtPercent) {
        return Math::Clamp01(anchor.percent) * Length();
    }
    const bool between = anchor.placement == Placement::BetweenPoints;
    // A single point is treated as the way from that point to itself, so both placements share the
    // code below.
    const int from = between ? anchor.pointA : anchor.point;
    int to = between ? anchor.pointB : anchor.point;
    // Also catches the default index of -1. MarksOf leaves out a point whose anchor gives nothing.
    if (std::min(from, to) < 0 || std::max(from, to) >= std::ssize(_shape.points)) {
        return std::nullopt;
    }
    // On a loop, the first point also ends the last stretch.
    if (_shape.loop && to == 0 && from > 0) {
        // With four points, going from 3 to 0 then reads entry 4 * 32, the full length, rather
        // than running back over the whole path.
        to = StretchCount();
    }
    const std::vector<float>& distances = Surveyed().distances;
    // The fraction is of the measured length, not of the curve's parameter: 0.25 between distances
    // 10 and 30 is 15.
    return Math::Lerp(distances[from * kSamplesPerStretch], distances[to * kSamplesPerStretch],
                      anchor.curveFraction);
}

template <typename Point>
std::vector<CameraPath::Mark> CameraPath::MarksOf(const std::vector<Point>& points) const {
    std::vector<Mark> marks;
    for (std::size_t index = 0; index < points.size(); ++index) {
        if (const std::optional<float> distance = DistanceOf(points[index].at)) {
            marks.push_back({*distance, index});
        }
    }
    // Stable, so points at the same distance keep their order in the shape.
    std::ranges::stable_sort(marks, {}, &Mark::distance);
    // A loop blends from its last mark round to its first.
    if (_shape.loop && !marks.empty()) {
        // A copy, because adding to the vector may move its elements.
        const Mark last = marks.back();
        // On a loop of length 100, marks at 10 and 80 become -20, 10, 80 and 110. A distance of 95
        // then lies half way from the second point to the first.
        marks.push_back({marks.front().distance + Length(), marks.front().index});
        marks.insert(marks.begin(), {last.distance - Length(), last.index});
    }
    return marks;
}

std::optional<CameraPath::Span> CameraPath::SpanAt(const std::vector<Mark>& marks,
                                                   float distance) const {
    if (marks.empty()) {
        return std::nullopt;
    }
    distance = Math::Clamp(distance, 0, Length());
    const auto next = std::ranges::upper_bound(marks, distance, {}, &Mark::distance);
    // Ahead of the first mark or past the last, both ends of the span are that same mark.
    const Mark& from = next == marks.begin() ? *next : *(next - 1);
    const Mark& to = next == marks.end() ? from : *next;
    return Span{from.index, to.index, Math::InverseLerp(from.distance, to.distance, distance)};
}

} // namespace Vesk
