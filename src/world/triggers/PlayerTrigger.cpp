/*
 * Passes physics contacts on to the player hooks. Both callbacks look for an Actor on the other
 * collider's own object and drop the contact if there is none or its entity type is not Player.
 */
#include "world/triggers/PlayerTrigger.h"

#include "actors/Actor.h"
#include "platform/physics/colliders/Collider.h"
#include "platform/scene/Declare.h"

namespace Vesk {
namespace {

Actor* PlayerOf(const Collider& collider) {
    auto* actor = collider.Owner().Get<Actor>();
    return actor != nullptr && actor->GetEntityType() == EntityType::Player ? actor : nullptr;
}

} // namespace

VESK_COMPONENT(PlayerTrigger, Component);

void PlayerTrigger::OnTriggerEnter(Collider& other) {
    if (Actor* player = PlayerOf(other)) {
        OnPlayerEnter(*player);
    }
}

void PlayerTrigger::OnTriggerExit(Collider& other) {
    if (Actor* player = PlayerOf(other)) {
        OnPlayerExit(*player);
    }
}

} // namespace Vesk
