#pragma once

#include "platform/render/meshes/Mesh.h"
#include "platform/render/renderers/Renderer.h"

namespace Vesk {

// A ribbon through a list of points that turns its face to the camera. Its texture's u runs from
// the first point to the last.
class LineRenderer : public Renderer {
public:
    static void Describe(Fields<LineRenderer>& fields);

    const std::vector<Vector3>& Points() const { return _points; }
    void SetPoints(std::span<const Vector3> points);

    void SetWorldSpace(bool worldSpace) { _worldSpace = worldSpace; }
    void SetWidth(float start, float end);
    void SetColors(Color start, Color end);

    Bounds WorldBounds() const override;
    Geometry GeometryFor(const Camera& camera) override;

private:
    Vector3 WorldPoint(int index) const;

    std::vector<Vector3> _points;
    bool _worldSpace = true;
    float _startWidth = 1;
    float _endWidth = 1;
    Color _startColor = Color::kWhite;
    Color _endColor = Color::kWhite;

    Mesh _ribbon;
};

} // namespace Vesk
