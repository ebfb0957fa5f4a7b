#pragma once

#include "platform/physics/colliders/Collider.h"

namespace Vesk {

// A capsule along its object's y axis.
class CapsuleCollider : public Collider {
public:
    static void Describe(Fields<CapsuleCollider>& fields);

protected:
    void Fill(Shape& shape) const override;

private:
    Vector3 _center{};
    float _radius = 0.5f;
    // From tip to tip.
    float _height = 2;
};

} // namespace Vesk
