#pragma once

#include "platform/base/EnumNames.h"
#include "platform/base/ScriptMemory.h"
#include "platform/math/Bounds.h"
#include "platform/math/Color.h"
#include "platform/math/Rect.h"
#include "platform/math/Vector.h"

#include <array>
#include <cstdint>
#include <vector>

namespace Vesk {

// A rectangle by its edges, y up.
struct UIEdges {
    float left = 0;
    float bottom = 0;
    float right = 0;
    float top = 0;

    static UIEdges Between(Vector2 min, Vector2 max) { return {min.x, min.y, max.x, max.y}; }
    static UIEdges Centered(Vector2 center, Vector2 size) {
        return Between(center - size / 2.0f, center + size / 2.0f);
    }
    static UIEdges Around(const Bounds& box) {
        return Between(Vector2(box.Min()), Vector2(box.Max()));
    }

    float Width() const { return right - left; }
    float Height() const { return top - bottom; }
    // (0, 0) is the bottom left corner and (1, 1) the top right.
    Vector2 PointAt(Vector2 share) const {
        return {left + Width() * share.x, bottom + Height() * share.y};
    }
    // The rectangle between two such points.
    UIEdges Part(Vector2 from, Vector2 to) const { return Between(PointAt(from), PointAt(to)); }
    UIEdges Moved(Vector2 step) const { return Between(Min() + step, Max() + step); }
    Vector2 Center() const { return (Min() + Max()) / 2.0f; }
    Vector2 Min() const { return {left, bottom}; }
    Vector2 Max() const { return {right, top}; }
    bool Contains(Vector2 point) const {
        return point.x >= left && point.x <= right && point.y >= bottom && point.y <= top;
    }
    bool operator==(const UIEdges&) const = default;
};

// Bottom left, top left, top right, bottom right.
using UICorners = std::array<Vector3, 4>;

UICorners CornersOf(const UIEdges& edges);

using ColorBytes = std::array<std::uint8_t, 4>;

struct UIVertex {
    Vector2 position;
    Vector2 uv;
    ColorBytes color;
};

// What a widget draws: four vertices a quad, in corner order and in the widget's own space. The
// widget's alpha is applied later, so fading never needs a refill. It counts against the scripts'
// budget: a text of a megabyte makes far more of it.
using UIGeometry = std::vector<UIVertex, Budgeted<UIVertex>>;

void AddQuad(UIGeometry& geometry, const UIEdges& place, const UIEdges& uv, ColorBytes color);

// Scripts know these by number.
enum class UIPivot { TopLeft, Top, TopRight, Left, Center, Right, BottomLeft, Bottom, BottomRight };

VESK_ENUM_NAMES(UIPivot, TopLeft, Top, TopRight, Left, Center, Right, BottomLeft, Bottom,
                BottomRight)

// Where the pivot lies in its rectangle, as for UIEdges::PointAt. An unknown pivot is the centre.
Vector2 PivotShare(UIPivot pivot);

} // namespace Vesk
