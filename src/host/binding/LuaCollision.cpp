#include "host/binding/LuaCollision.h"

#include "host/binding/LuaObject.h"
#include "platform/physics/colliders/Collider.h"
#include "platform/scene/Declare.h"

namespace Vesk {
namespace {

const LuaObject* BoundObjectOf(const Component& component) {
    const auto* object = component.Owner().Get<LuaObject>();
    return object != nullptr && object->IsBound() ? object : nullptr;
}

} // namespace

VESK_COMPONENT(LuaCollision, Component);

void LuaCollision::OnStart() {
    _collider = Owner().Get<Collider>();
}

// The other object is nil when scripts cannot see it.
void LuaCollision::DoInvoke(std::string_view funName, const Collider& other) const {
    if (const LuaObject* self = BoundObjectOf(*this)) {
        LuaCall::Method(*self, funName).IfDefined().Run(BoundObjectOf(other));
    }
}

void LuaCollision::SetSeen(bool seen) {
    SetEnabled(seen);
    if (_collider) {
        _collider->SetEnabled(seen);
    }
}

} // namespace Vesk
