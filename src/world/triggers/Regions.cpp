/*
 * Reports a player's entry and exit to the main scene, naming the region by its object and the
 * player by ID. BoxTrigger adds a switch for the component and its collider.
 */
#include "world/triggers/Regions.h"

#include "actors/Actor.h"
#include "platform/physics/colliders/Collider.h"
#include "platform/scene/Declare.h"
#include "world/scene/Scene.h"

namespace Vesk {

VESK_COMPONENT(SafeRegionDetect, PlayerTrigger);
VESK_COMPONENT(BoxTrigger, SafeRegionDetect);

void SafeRegionDetect::OnPlayerEnter(Actor& player) {
    Scene::Main().OnEnterRegion(Owner(), player.GetID());
}

void SafeRegionDetect::OnPlayerExit(Actor& player) {
    Scene::Main().OnLeaveRegion(Owner(), player.GetID());
}

void BoxTrigger::OnStart() {
    _collider = Owner().Get<Collider>();
    if (!_collider) {
        SetEnabled(false);
    }
}

void BoxTrigger::SetSeen(bool seen) {
    SetEnabled(seen);
    // Null on an object where OnStart found no collider.
    if (_collider) {
        _collider->SetEnabled(seen);
    }
}

} // namespace Vesk
