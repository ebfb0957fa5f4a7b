#pragma once

#include "platform/scene/Component.h"

#include <span>

namespace Vesk {

// A list of world points that a level names, for scripts to move objects along; and the smooth
// curve through any such list, which closes when its ends are the same point.
class TweenPath final : public Component {
public:
    static void Describe(Fields<TweenPath>& fields);

    // Among the running ones, in any case. One without a name goes by its object's.
    static const TweenPath* Find(std::string_view name);

    // Each stretch between two points takes an equal share of [0, 1]. Zero for no points.
    static Vector3 PointAt(std::span<const Vector3> points, float fraction);
    static float Length(std::span<const Vector3> points);

    const std::vector<Vector3>& Points() const { return _points; }

private:
    std::string _name;
    std::vector<Vector3> _points;
};

} // namespace Vesk
