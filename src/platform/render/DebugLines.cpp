/*
 * Collects segments in one shared mesh, coloured by vertex, that Draw paints in one go; they stay
 * there until Clear, however often they are drawn.
 */
#include "platform/render/DebugLines.h"

#include "platform/render/materials/Material.h"
#include "platform/render/pipeline/Painter.h"

namespace Vesk::DebugLines {
namespace {

Mesh lines;

} // namespace

void Add(Vector3 from, Vector3 to, Color color) {
    lines.SetTopology(Topology::Lines);
    for (Vector3 end : {from, to}) {
        // Read before the position goes in, so it is the index of the vertex added next.
        lines.EditIndices().push_back(lines.VertexCount());
        lines.EditPositions().push_back(end);
        lines.EditColors().push_back(color);
    }
}

void Draw(Painter& painter) {
    if (lines.IsDrawable()) {
        static const auto material = Material::Create("Unlit/Overlay");
        painter.DrawPlain({&lines}, *material);
    }
}

void Clear() {
    lines.Clear();
}

} // namespace Vesk::DebugLines
