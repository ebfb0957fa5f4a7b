/*
 * Builds, splits and inverts transforms, applies them to points and directions, and makes
 * left-handed projections. Compose puts the scaled axes in the first three columns and the
 * position in the fourth, the layout that the other functions read.
 */
#include "platform/math/Matrix.h"

#include <glm/ext/matrix_clip_space.hpp>

namespace Vesk::Math {

Matrix4 Compose(Vector3 position, Quaternion rotation, Vector3 scale) {
    const glm::mat3 axes = glm::mat3_cast(rotation);
    return {Vector4(axes[0] * scale.x, 0), Vector4(axes[1] * scale.y, 0),
            Vector4(axes[2] * scale.z, 0), Vector4(position, 1)};
}

void Decompose(const Matrix4& matrix, Vector3& position, Quaternion& rotation, Vector3& scale) {
    const glm::mat3 axes(matrix);
    position = Vector3(matrix[3]);
    // Lengths lose the sign, so a mirror on whichever axis is reported on x: a scale of (1, -2, 1)
    // comes back as (-1, 2, 1), with a rotation that makes up the difference.
    scale = {Length(axes[0]) * Sign(glm::determinant(axes)), Length(axes[1]), Length(axes[2])};
    rotation =
        LookRotation(SafeDivide(axes[2], Vector3(scale.z)), SafeDivide(axes[1], Vector3(scale.y)));
}

Matrix4 ComposeInverse(Vector3 position, Quaternion rotation, Vector3 scale) {
    // Transposing rotation times inverse scale gives inverse scale times inverse rotation, the
    // order needed to undo Compose.
    Matrix4 inverse = glm::transpose(Compose(kZero, rotation, SafeDivide(kOne, scale)));
    // The move is undone first, so the negated position must itself pass through the inverse axes.
    inverse[3] = Vector4(TransformVector(inverse, -position), 1);
    return inverse;
}

Matrix4 Inverse(const Matrix4& matrix) {
    const Matrix4 inverse = glm::inverse(matrix);
    // A singular matrix divides by a zero determinant; one non-finite element is enough to spoil
    // the sum.
    return IsFinite(inverse[0] + inverse[1] + inverse[2] + inverse[3]) ? inverse : Matrix4(0.0f);
}

Vector3 TransformPoint(const Matrix4& matrix, Vector3 point) {
    return TransformVector(matrix, point) + Vector3(matrix[3]);
}

Vector3 TransformVector(const Matrix4& matrix, Vector3 vector) {
    const Vector4& x = matrix[0];
    const Vector4& y = matrix[1];
    const Vector4& z = matrix[2];
    return {x.x * vector.x + y.x * vector.y + z.x * vector.z,
            x.y * vector.x + y.y * vector.y + z.y * vector.z,
            x.z * vector.x + y.z * vector.y + z.z * vector.z};
}

Vector3 ProjectPoint(const Matrix4& matrix, Vector3 point) {
    const Vector4 clip = matrix * Vector4(point, 1);
    // Dividing by w makes distant points shrink towards the centre under a perspective matrix.
    return SafeDivide(Vector3(clip), Vector3(clip.w));
}

Matrix4 Perspective(float verticalFieldOfView, float aspect, float near, float far) {
    return glm::perspectiveLH_NO(verticalFieldOfView * kDegreesToRadians, aspect, near, far);
}

Matrix4 Orthographic(float left, float right, float bottom, float top, float near, float far) {
    return glm::orthoLH_NO(left, right, bottom, top, near, far);
}

} // namespace Vesk::Math
