/*
 * Registers the effect for Lua and hangs it under a node; without a node, its parent and layer
 * stay unchanged.
 */
#include "effects/instances/ActorEffect.h"

#include "host/binding/LuaBinding.h"
#include "host/tables/Util.h"

namespace Vesk {

VESK_LUA_COMPONENT(ActorEffect, LuaEffect);

void ActorEffect::Setup(SceneObject* node) {
    if (node != nullptr) {
        Owner().SetParent(node, Keep::LocalPose);
        Util::SetObjectLayer(Owner(), HLayerMask::ActorEffect);
    }
}

} // namespace Vesk
