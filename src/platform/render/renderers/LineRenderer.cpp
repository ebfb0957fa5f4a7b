/*
 * Builds a camera-facing ribbon in world space from a list of points. GeometryFor rebuilds
 * `_ribbon` for each camera, so the geometry it returns holds only until the next call, while
 * WorldBounds works from the points alone and needs no camera.
 */
#include "platform/render/renderers/LineRenderer.h"

#include "platform/render/Camera.h"
#include "platform/scene/Declare.h"

#include <algorithm>

namespace Vesk {

VESK_COMPONENT(LineRenderer, Renderer);

void LineRenderer::Describe(Fields<LineRenderer>& fields) {
    fields.Add("points", &LineRenderer::_points);
    fields.Add("worldSpace", &LineRenderer::_worldSpace);
    fields.Add("startWidth", &LineRenderer::_startWidth);
    fields.Add("endWidth", &LineRenderer::_endWidth);
    fields.Add("startColor", &LineRenderer::_startColor);
    fields.Add("endColor", &LineRenderer::_endColor);
}

void LineRenderer::SetPoints(std::span<const Vector3> points) {
    _points.assign(points.begin(), points.end());
}

void LineRenderer::SetWidth(float start, float end) {
    _startWidth = start;
    _endWidth = end;
}

void LineRenderer::SetColors(Color start, Color end) {
    _startColor = start;
    _endColor = end;
}

Bounds LineRenderer::WorldBounds() const {
    Bounds bounds = Bounds::FromPoints(_points);
    if (!_worldSpace) {
        bounds = bounds.Transformed(Owner().LocalToWorld());
    }
    // The ribbon may turn any way, so the box grows on every axis by half the larger width: widths
    // 1 and 3 add 1.5. Added after the transform because the width is in world units and ignores
    // the object's scale. A negative width counts by its size.
    bounds.extents += std::max(std::abs(_startWidth), std::abs(_endWidth)) / 2;
    return bounds;
}

Geometry LineRenderer::GeometryFor(const Camera& camera) {
    _ribbon.Clear();
    const int last = static_cast<int>(_points.size()) - 1;
    // A single point has no direction, and would make the division by `last` below a division by
    // zero.
    if (last < 1) {
        return {};
    }
    for (int i = 0; i <= last; ++i) {
        // Counts points, not length: four points get 0, 1/3, 2/3 and 1 however far apart they lie.
        const float along = static_cast<float>(i) / last;
        const Vector3 point = WorldPoint(i);
        // Runs from the previous point to the next, so both segments at a bend share one edge. At
        // the ends WorldPoint clamps the index, which leaves the direction of the only segment
        // there.
        const Vector3 heading = WorldPoint(i + 1) - WorldPoint(i - 1);
        const Vector3 side = Math::Normalized(Math::Cross(camera.DirectionTo(point), heading));
        const float width = Math::Lerp(_startWidth, _endWidth, along);
        for (float across : {0.0f, 1.0f}) {
            _ribbon.EditPositions().push_back(point + side * (width * (across - 0.5f)));
            _ribbon.EditUvs().push_back({along, across});
            _ribbon.EditColors().push_back(Math::Lerp(_startColor, _endColor, along));
        }
    }
    std::vector<Mesh::Index>& indices = _ribbon.EditIndices();
    // Point n owns vertices 2n and 2n + 1, and each step joins one pair to the next. Three points
    // give the quads 0, 1, 3, 2 and 2, 3, 5, 4.
    for (Mesh::Index i = 0; i < 2u * last; i += 2) {
        indices.insert(indices.end(), {i, i + 1, i + 3, i + 3, i + 2, i});
    }
    return {&_ribbon};
}

// Takes an index one past either end, but needs at least one point.
Vector3 LineRenderer::WorldPoint(int index) const {
    const Vector3 point = _points[std::clamp<std::ptrdiff_t>(index, 0, std::ssize(_points) - 1)];
    return _worldSpace ? point : Owner().PointToWorld(point);
}

} // namespace Vesk
