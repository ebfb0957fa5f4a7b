/*
 * Turns the widget's own object: one class follows the player's heading in each frame, another
 * takes its angle from a script.
 */
#include "ui/widgets/basic/display/PosedWidgets.h"

#include "host/binding/LuaBinding.h"
#include "platform/scene/SceneGraph.h"

namespace Vesk {

VESK_LUA_COMPONENT(VUIRotation, VUIWidget);

void VUIRotation::OnFrame() {
    // Searches in each frame until the player exists, then keeps the reference.
    if (!_MainPlayer) {
        _MainPlayer = SceneGraph::FindWithTag("MainPlayer");
    }
    if (_MainPlayer) {
        // A heading of 90 degrees about y becomes -90 about z.
        Owner().SetEuler({0, 0, -_MainPlayer->Euler().y});
    }
}

VESK_LUA_COMPONENT(VUIReward, VUIWidget);

void VUIReward::Bind(LuaBinding<VUIReward>& bind) {
    bind.Method("SetRotationAngle", &VUIReward::SetRotationAngle);
}

void VUIReward::SetRotationAngle(float degrees) {
    Owner().SetLocalEuler({0, 0, degrees});
}

VESK_LUA_COMPONENT(VUISetSnap, VUIWidget);

} // namespace Vesk
