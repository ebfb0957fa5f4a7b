/*
 * Copies the target's position onto its own object after the frame, with no offset; without a live
 * target the object stays put.
 */
#include "world/obstacles/LuaOffFollow.h"

#include "platform/scene/Declare.h"

namespace Vesk {

VESK_COMPONENT(LuaOffFollow, Component);

void LuaOffFollow::Describe(Fields<LuaOffFollow>& fields) {
    fields.Add("target", &LuaOffFollow::_target);
}

void LuaOffFollow::SetTarget(SceneObject* target) {
    _target = target;
}

void LuaOffFollow::OnAfterFrame() {
    if (_target) {
        Owner().SetPosition(_target->Position());
    }
}

} // namespace Vesk
