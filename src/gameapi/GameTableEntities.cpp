#include "gameapi/GameTable.h"

#include "host/binding/LuaBinding.h"
#include "platform/physics/colliders/Collider.h"
#include "world/entities/Entity.h"

namespace Vesk {
namespace {

// A function that passes its other arguments on to the entity's method, if there is an entity.
template <typename Result, typename... Parameters>
auto OnEntity(Result (Entity::*method)(Parameters...)) {
    return [method](Entity* entity, Parameters... arguments) {
        if (entity != nullptr) {
            (entity->*method)(arguments...);
        }
    };
}

void Lua_EnableBoxCollider(Entity* entity, bool on) {
    if (Collider* collider = entity != nullptr ? entity->GetCollider() : nullptr) {
        collider->SetEnabled(on);
    }
}

void Lua_DoHighLight(Entity* entity, std::optional<Color> color) {
    if (entity != nullptr) {
        entity->DoHighLightEffect(color.value_or(Color::kBlack));
    }
}

void Lua_ChangeMaterialProperty(Entity* entity, ILuaState& lua) {
    if (entity != nullptr) {
        entity->ChangeMaterialProperty(lua);
    } else {
        Log::Warning("ChangeMaterialProperty failed not found this actor");
    }
}

} // namespace

void GameTable::BindEntities(LuaBinding<GameTable>& bind) {
    bind.Method("EnableBoxCollider", Lua_EnableBoxCollider);
    bind.Method("AddHighLightFuncToEntity", OnEntity(&Entity::AppendHighLightingFunc));
    bind.Method("CloseHighLight", OnEntity(&Entity::CloseHighLightingFunc));
    bind.Method("DelEntityHighLightfunc", OnEntity(&Entity::DelHighLightingFunc));
    bind.Method("DoHighLight", Lua_DoHighLight);
    bind.Method("DoShatterEffect", OnEntity(&Entity::DoShatterEffect));
    bind.Ignored("InitShatterInfo");
    bind.Method("ChangeMaterialProperty", Lua_ChangeMaterialProperty);
}

} // namespace Vesk
