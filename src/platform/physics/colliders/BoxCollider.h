#pragma once

#include "platform/physics/colliders/Collider.h"

namespace Vesk {

// A box in its object's units. Until it is given a size, it fits the mesh drawn on its object. One
// side may be 0; with two, nothing hits it.
class BoxCollider : public Collider {
public:
    static void Describe(Fields<BoxCollider>& fields);

    Vector3 Center() const { return _center.value_or(Math::kZero); }
    void SetCenter(Vector3 center);
    Vector3 Size() const { return _size.value_or(Math::kOne); }
    void SetSize(Vector3 size);

protected:
    void Fill(Shape& shape) const override;
    void OnCreate() override;

private:
    std::optional<Vector3> _center;
    std::optional<Vector3> _size;
};

} // namespace Vesk
