#pragma once

#include "platform/physics/shapes/Shape.h"
#include "platform/scene/Component.h"

struct btDbvtNode;

namespace Vesk {

class Mesh;

// A solid on a scene object, which rays hit and bodies rest on. It counts while it is running.
class Collider : public Component {
public:
    static void Describe(Fields<Collider>& fields);

    // A trigger blocks nothing, and reports what overlaps it.
    bool IsTrigger() const { return _isTrigger; }
    void SetTrigger(bool isTrigger);

    // These hold for a disabled collider too. An unsound shape has empty bounds at its object.
    Shape WorldShape() const;
    Bounds WorldBounds() const;

protected:
    // The object's pose and scale come in `shape`, which is to be given its kind and dimensions.
    virtual void Fill(Shape& shape) const = 0;
    void ShapeChanged();
    // What the object's mesh renderer draws, if anything.
    std::shared_ptr<Mesh> DrawnMesh() const;

    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnLayerChanged() override;
    void OnPoseChanged() override;

private:
    friend class ColliderIndex;

    static constexpr int kNowhere = -1;

    bool _isTrigger = false;

    // What the index knows of this collider.
    Shape _shape;
    btDbvtNode* _leaf = nullptr;
    int _layer = kNowhere;
    int _staleSlot = kNowhere;
    std::uint64_t _serial = 0;
    bool _hasMoved = false;
};

} // namespace Vesk
