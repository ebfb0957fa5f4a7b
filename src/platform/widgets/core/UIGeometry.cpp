/*
 * Builds corners and quads from edge rectangles, and turns a pivot into a share of a rectangle.
 */
#include "platform/widgets/core/UIGeometry.h"

namespace Vesk {

UICorners CornersOf(const UIEdges& edges) {
    return {Vector3{edges.left, edges.bottom, 0}, Vector3{edges.left, edges.top, 0},
            Vector3{edges.right, edges.top, 0}, Vector3{edges.right, edges.bottom, 0}};
}

void AddQuad(UIGeometry& geometry, const UIEdges& place, const UIEdges& uv, ColorBytes color) {
    geometry.push_back({{place.left, place.bottom}, {uv.left, uv.bottom}, color});
    geometry.push_back({{place.left, place.top}, {uv.left, uv.top}, color});
    geometry.push_back({{place.right, place.top}, {uv.right, uv.top}, color});
    geometry.push_back({{place.right, place.bottom}, {uv.right, uv.bottom}, color});
}

Vector2 PivotShare(UIPivot pivot) {
    // A pivot can come from a bare number, and one out of range would give a point outside the
    // rectangle.
    if (pivot < UIPivot::TopLeft || pivot > UIPivot::BottomRight) {
        pivot = UIPivot::Center;
    }
    const int column = static_cast<int>(pivot) % 3;
    // Pivots run row by row from the top, three to a row: Right is 5, so column 2 and row 1 give
    // (1, 0.5).
    const int row = static_cast<int>(pivot) / 3;
    return {static_cast<float>(column) / 2, 1 - static_cast<float>(row) / 2};
}

} // namespace Vesk
