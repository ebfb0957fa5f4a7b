/*
 * A rectangle held as its minimum corner and size, with half-open containment, so a point on the
 * edge shared by two neighbours belongs to just one.
 */
#pragma once

#include "platform/math/Vector.h"

namespace Vesk {

struct Rect {
    float x = 0;
    float y = 0;
    float width = 0;
    float height = 0;

    // Expects ordered corners: swapped ones give a negative size, and such a rectangle contains no
    // point.
    static constexpr Rect FromMinMax(Vector2 min, Vector2 max) {
        return {min.x, min.y, max.x - min.x, max.y - min.y};
    }

    constexpr float XMax() const { return x + width; }
    constexpr float YMax() const { return y + height; }
    constexpr Vector2 Min() const { return {x, y}; }
    constexpr Vector2 Max() const { return {XMax(), YMax()}; }
    constexpr Vector2 Size() const { return {width, height}; }
    constexpr Vector2 Center() const { return {x + width / 2, y + height / 2}; }

    // The far edges are outside.
    constexpr bool Contains(Vector2 point) const {
        return point.x >= x && point.x < XMax() && point.y >= y && point.y < YMax();
    }
    constexpr bool Overlaps(const Rect& other) const {
        // Touching is not overlapping: spans 0 to 10 and 10 to 20 fail because 10 < 10 is false.
        return other.XMax() > x && other.x < XMax() && other.YMax() > y && other.y < YMax();
    }

    bool operator==(const Rect&) const = default;
};

} // namespace Vesk
