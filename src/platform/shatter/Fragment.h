#pragma once

#include "platform/math/Bounds.h"
#include "platform/math/Color.h"

#include <array>
#include <utility>
#include <vector>

namespace Vesk {

struct Plane;

// A solid as loose triangles, which can be cut in two again and again.
struct Fragment {
    struct Corner {
        Vector3 position{};
        Vector3 normal{};
        Vector2 uv{};
        Color color = Color::kWhite;
    };

    struct Face {
        std::array<Corner, 3> corners;
        int material = 0;
        bool isFresh = false; // laid open by a cut
    };

    Bounds GetBounds() const;

    // The parts in front of the plane and behind it, each closed with fresh faces. Either may be
    // empty.
    std::pair<Fragment, Fragment> Cut(const Plane& plane) const;

    std::vector<Face> faces;
};

} // namespace Vesk
