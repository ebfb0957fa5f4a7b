#pragma once

#include "platform/math/Frustum.h"
#include "platform/scene/Component.h"

namespace Vesk {

// What cameras and projectors share: a volume ahead of the object, whose scale plays no part.
// Values that give no volume are kept as set, and nudged when the projection is worked out.
class Lens : public Component {
public:
    static void Describe(Fields<Lens>& fields);

    bool IsOrthographic() const { return _orthographic; }
    void SetOrthographic(bool orthographic) { _orthographic = orthographic; }
    // Half the height.
    float OrthographicSize() const { return _orthographicSize; }
    void SetOrthographicSize(float size) { _orthographicSize = size; }
    // Vertical.
    float FieldOfView() const { return _fieldOfView; }
    void SetFieldOfView(float degrees) { _fieldOfView = degrees; }
    float NearClip() const { return _nearClip; }
    void SetNearClip(float distance) { _nearClip = distance; }
    float FarClip() const { return _farClip; }
    void SetFarClip(float distance) { _farClip = distance; }
    // Width over height. Setting 0 goes back to the natural one.
    float Aspect() const;
    void SetAspect(float aspect) { _aspect = aspect; }

    Matrix4 ViewMatrix() const;
    Matrix4 ProjectionMatrix() const;
    Matrix4 ViewProjection() const { return ProjectionMatrix() * ViewMatrix(); }
    Frustum GetFrustum() const { return Frustum::FromMatrix(ViewProjection()); }

    // Half the width and height of what is seen at that distance ahead.
    Vector2 HalfSizeAt(float distance) const;
    // The unit direction in which the point is seen.
    Vector3 DirectionTo(Vector3 point) const;

protected:
    virtual float NaturalAspect() const { return 1; }

private:
    bool _orthographic = false;
    float _orthographicSize = 5;
    float _fieldOfView = 60;
    float _nearClip = 0.3f;
    float _farClip = 1000;
    float _aspect = 0;
};

} // namespace Vesk
