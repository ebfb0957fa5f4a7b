#pragma once

#include "platform/base/EnumNames.h"
#include "platform/math/Quaternion.h"
#include "platform/scene/Component.h"

#include <optional>
#include <vector>

namespace Vesk {

// A curve in its object's space, with speeds and orientations along it. A CameraPathAnimator plays
// it. Scripts pass its enumerations by number.
class CameraPath final : public Component {
public:
    enum class Interpolation { Linear, SmoothStep, CatmullRom, Hermite, Bezier };
    enum class Placement { BetweenPoints, AtPoint, AtPercent };

    struct ControlPoint {
        static void Describe(Fields<ControlPoint>& fields);

        Vector3 position{};
        // Offsets from the position, which shape a Bezier path.
        Vector3 forwardHandle{};
        Vector3 backwardHandle{};
    };

    // A place on the path. One that names a control point that does not exist is passed over.
    struct Anchor {
        static void Describe(Fields<Anchor>& fields);

        Placement placement = Placement::AtPoint;
        int point = -1;
        int pointA = -1;
        int pointB = -1;
        float curveFraction = 0; // of the way from A to B
        float percent = 0;       // of the length, from 0 to 1
    };

    struct SpeedPoint {
        static void Describe(Fields<SpeedPoint>& fields);

        Anchor at;
        float speed = 0;
    };

    struct OrientationPoint {
        static void Describe(Fields<OrientationPoint>& fields);

        Anchor at;
        Quaternion rotation = Math::kIdentity;
    };

    struct Shape {
        static void Describe(Fields<Shape>& fields);

        std::vector<ControlPoint> points;
        bool loop = false;
        Interpolation interpolation = Interpolation::CatmullRom;
        float tension = 0;
        float bias = 0;
        std::vector<SpeedPoint> speeds;
        std::vector<OrientationPoint> orientations;
    };

    static void Describe(Fields<CameraPath>& fields);

    const Shape& GetShape() const { return _shape; }
    // For one change: the path measures itself again when it is next used.
    Shape& EditShape();

    float Length() const;
    // These take a distance from the start, which is clamped to the path, and give world values.
    Vector3 PositionAt(float distance) const;
    // Nothing without speed points.
    std::optional<float> SpeedAt(float distance) const;
    // Nothing without orientation points.
    std::optional<Quaternion> RotationAt(float distance) const;

private:
    // A speed or orientation point, and how far along it stands.
    struct Mark {
        float distance = 0;
        std::size_t index = 0;
    };

    // The two marks around a distance, and how far it is from one to the other.
    struct Span {
        std::size_t from = 0;
        std::size_t to = 0;
        float t = 0;
    };

    struct Survey {
        std::vector<float> distances; // to each of the evenly spaced samples
        std::vector<Mark> speeds;
        std::vector<Mark> orientations;
    };

    int StretchCount() const;
    // A position counts control points: 1.5 is half way from the second to the third.
    Vector3 LocalPoint(float position, Interpolation interpolation) const;
    const Survey& Surveyed() const;
    std::optional<float> DistanceOf(const Anchor& anchor) const;
    template <typename Point>
    std::vector<Mark> MarksOf(const std::vector<Point>& points) const;
    std::optional<Span> SpanAt(const std::vector<Mark>& marks, float distance) const;

    Shape _shape;
    mutable std::optional<Survey> _survey;
};

VESK_ENUM_NAMES(CameraPath::Interpolation, Linear, SmoothStep, CatmullRom, Hermite, Bezier)
VESK_ENUM_NAMES(CameraPath::Placement, BetweenPoints, AtPoint, AtPercent)

} // namespace Vesk
