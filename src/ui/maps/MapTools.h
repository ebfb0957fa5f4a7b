#pragma once

#include "platform/base/Ref.h"
#include "platform/math/Vector.h"

namespace Vesk {

class SceneObject;

// What all maps share. They show the world from above, with its x across and its z up.
namespace MapTools {

inline Vector2 FromAbove(const Vector3& point) {
    return {point.x, point.z};
}

// Map units for each world unit. An axis along which the world has no size keeps its former scale.
Vector2 Rescale(Vector2 former, Vector2 mapSize, Vector2 worldSize);

// Sets the local rotation: anticlockwise, about the view axis.
void Turn(SceneObject& object, float degrees);
// Turns an icon that points up to where the subject faces.
void ShowHeading(SceneObject& icon, const SceneObject& subject);

// Looks for the object tagged as the main player, unless the reference still holds it.
bool FindMainPlayer(Ref<SceneObject>& player);

} // namespace MapTools

} // namespace Vesk
