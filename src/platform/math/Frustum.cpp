/*
 * Extracts six inward planes from a view-projection matrix and tests boxes against them one at a
 * time.
 */
#include "platform/math/Frustum.h"

namespace Vesk {

Frustum Frustum::FromMatrix(const Matrix4& viewProjection) {
    const Matrix4 rows = glm::transpose(viewProjection);
    Frustum frustum;
    for (int side = 0; side < 6; ++side) {
        // A visible point has -w <= x <= w in clip space, so w + x >= 0 is the left plane and w -
        // x >= 0 the right; y and z follow alike.
        const Vector4 row = side % 2 == 0 ? rows[3] + rows[side / 2] : rows[3] - rows[side / 2];
        const float length = Math::Length(Vector3(row));
        const Vector4 unit = length > 0 ? row / length : row;
        frustum.planes[side] = {Vector3(unit), unit.w};
    }
    return frustum;
}

bool Frustum::Contains(Vector3 point) const {
    return Intersects({point, Math::kZero});
}

bool Frustum::Intersects(const Bounds& bounds) const {
    for (const Plane& plane : planes) {
        // How far the box extends along the normal; it is outside once even its nearest corner is
        // behind the plane.
        const float reach = Math::Dot(glm::abs(plane.normal), bounds.extents);
        if (plane.SignedDistance(bounds.center) < -reach) {
            return false;
        }
    }
    return true;
}

} // namespace Vesk
