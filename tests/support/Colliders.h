#pragma once

#include "platform/physics/colliders/BoxCollider.h"
#include "platform/scene/SceneObject.h"

namespace Vesk::Testing {

// An object that has stood there from the start, like those of a level.
inline SceneObject& PlaceObject(std::string_view name, Vector3 position,
                                int layer = HLayerMask::Default) {
    SceneObject& object = SceneObject::Create(name);
    object.SetPosition(position);
    object.SetLayer(layer);
    return object;
}

inline BoxCollider& PlaceBox(std::string_view name, Vector3 center, Vector3 size,
                             int layer = HLayerMask::Default) {
    BoxCollider& box = PlaceObject(name, center, layer).Add<BoxCollider>();
    box.SetSize(size);
    return box;
}

// Square ground whose top is at the center's height.
inline BoxCollider& PlaceFloor(Vector3 center, float side) {
    return PlaceBox("Floor", center + Vector3(0, -0.25f, 0), {side, 0.5f, side},
                    HLayerMask::Ground);
}

} // namespace Vesk::Testing
