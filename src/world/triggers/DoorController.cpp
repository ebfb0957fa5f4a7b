/*
 * Switches a door's box collider and, when wanted, the navigation tag of the ground below it.
 * OnStart records the bounds that SetState later tags, and OnFrame compares open with bOpenCheck,
 * so that a change to the bare field ends in the same SetState as a direct call.
 */
#include "world/triggers/DoorController.h"

#include "platform/base/Log.h"
#include "platform/navigation/Navigation.h"
#include "platform/physics/colliders/BoxCollider.h"
#include "platform/scene/Declare.h"

namespace Vesk {
namespace {

constexpr unsigned kHighestTag = 31;

} // namespace

VESK_COMPONENT(DoorController, Component);

void DoorController::Describe(Fields<DoorController>& fields) {
    fields.Add("open", &DoorController::open);
    fields.Add("opentag", &DoorController::opentag);
    fields.Add("closedtag", &DoorController::closedtag);
    fields.Add("updateGraphsWithGUO", &DoorController::updateGraphsWithGUO);
    fields.Method("SetState", &DoorController::SetState);
}

void DoorController::SetState(bool bOpen) {
    open = bOpen;
    bOpenCheck = bOpen;
    if (auto* box = Owner().Get<BoxCollider>()) {
        box->SetEnabled(!open);
    }
    if (!updateGraphsWithGUO) {
        return;
    }
    const int tag = open ? opentag : closedtag;
    // The cast turns a negative tag into a huge number, so this one test rejects -1 as well as 32.
    if (static_cast<unsigned>(tag) > kHighestTag) {
        Log::Error("tag > 31");
        return;
    }
    Navigation::TagBox(bounds, tag);
}

void DoorController::OnStart() {
    Collider* collider = Owner().Get<Collider>();
    if (collider == nullptr) {
        collider = &Owner().Add<BoxCollider>();
    }
    Navigation::LeaveOut(*collider);
    bounds = collider->WorldBounds();
    if (!open) {
        SetState(false);
    }
}

void DoorController::OnFrame() {
    if (open != bOpenCheck) {
        SetState(open);
    }
}

} // namespace Vesk
