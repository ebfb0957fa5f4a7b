/*
 * Holds the scaling, turning and player lookup of the maps, and keeps no state itself.
 */
#include "ui/maps/MapTools.h"

#include "platform/scene/SceneGraph.h"

namespace Vesk::MapTools {

Vector2 Rescale(Vector2 former, Vector2 mapSize, Vector2 worldSize) {
    // Dividing by 0 is not finite: 512 by 512 over (1024, 0) gives x 0.5 and keeps the former y.
    const Vector2 scale = mapSize / worldSize;
    return {Math::IsFinite(scale.x) ? scale.x : former.x,
            Math::IsFinite(scale.y) ? scale.y : former.y};
}

void Turn(SceneObject& object, float degrees) {
    object.SetLocalEuler({0, 0, degrees});
}

void ShowHeading(SceneObject& icon, const SceneObject& subject) {
    Turn(icon, -subject.Euler().y);
}

bool FindMainPlayer(Ref<SceneObject>& player) {
    if (!player) {
        player = SceneGraph::FindWithTag("MainPlayer");
    }
    return static_cast<bool>(player);
}

} // namespace Vesk::MapTools
