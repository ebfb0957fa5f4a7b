#pragma once

#include "platform/physics/colliders/Collider.h"

namespace Vesk {

// A ball that grows with the largest of its object's scales.
class SphereCollider : public Collider {
public:
    static void Describe(Fields<SphereCollider>& fields);

    Vector3 Center() const { return _center; }
    void SetCenter(Vector3 center);
    float Radius() const { return _radius; }
    void SetRadius(float radius);

protected:
    void Fill(Shape& shape) const override;

private:
    Vector3 _center{};
    float _radius = 0.5f;
};

} // namespace Vesk
