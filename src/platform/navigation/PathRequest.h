#pragma once

#include "platform/math/Vector.h"

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace Vesk {

// Every node of the navigation mesh carries one tag, 0 unless a box was tagged over it.
constexpr int kNodeTagCount = 32;

// Bit n stands for tag n.
using TagMask = std::uint32_t;
constexpr TagMask kAllTags = ~TagMask{0};

// By tag: the extra cost of walking one unit, in thousandths of a unit.
using TagPenalties = std::array<int, kNodeTagCount>;

// Names a polygon of the navigation mesh until its tile is rebuilt.
using NodeId = std::uint32_t;

// A question for the path finder, and later its answer.
struct PathRequest {
    Vector3 start{};
    Vector3 end{};
    TagMask enabledTags = kAllTags;
    TagPenalties tagPenalties{};
    // A level has one graph, which is bit 0.
    std::uint32_t graphMask = ~std::uint32_t{0};

    // The nodes crossed, each touching the next.
    std::vector<NodeId> nodes;
    // The middles of those nodes, until path steps refine them.
    std::vector<Vector3> points;
    // Why there is no path. A path that stops short of its goal is no path.
    std::string error;

    bool HasFailed() const { return !error.empty(); }
};

} // namespace Vesk
