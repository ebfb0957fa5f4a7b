/*
 * Exposes an entity's effects, highlights, shadows and collider to scripts. The functions here
 * test the entity for null and put defaults in place of omitted arguments before they pass the
 * call on; other Entity methods are bound directly through OnArgument. A null entity is logged by
 * two of the functions and passed over silently by the rest.
 */
#include "gameapi/GameTable.h"

#include "effects/instances/ActorEffect.h"
#include "gameapi/OnArgument.h"
#include "host/binding/LuaBinding.h"
#include "platform/physics/colliders/Collider.h"
#include "world/entities/Entity.h"

namespace Vesk {
namespace {

void Lua_EnableBoxCollider(Entity* entity, bool on) {
    // Whatever collider the entity returns is switched, of any shape despite the script's name for
    // the call. An entity without one is passed over.
    if (Collider* collider = entity != nullptr ? entity->GetCollider() : nullptr) {
        collider->SetEnabled(on);
    }
}

void Lua_AddHighLight(Entity* entity) {
    if (entity != nullptr) {
        entity->AppendHighLightingFunc();
    }
}

void Lua_DoHighLight(Entity* entity, std::optional<Color> color) {
    if (entity != nullptr) {
        // An omitted colour is black here, whereas the flash and the occlude viewer below default
        // to white.
        entity->DoHighLightEffect(color.value_or(Color::kBlack));
    }
}

ActorEffect* Lua_GetEntityEffect(Entity* entity, std::string_view name) {
    // A null entity gives the script a null result and no message.
    return entity != nullptr ? entity->GetEffect(name) : nullptr;
}

void Lua_StopEffectType(Entity* entity, std::optional<std::string_view> typeName) {
    if (entity != nullptr) {
        // An omitted type name and an empty one reach the entity as the same request.
        entity->StopAllEffects(typeName.value_or(""));
    } else {
        Log::Error("StopEffectType not is Entity...");
    }
}

void Lua_DoFlashWhiteEffect(Entity* entity, std::optional<float> time, std::optional<float> delay,
                            std::optional<std::string_view> shader, std::optional<Color> color,
                            std::optional<float> power) {
    constexpr float kTime = 0.5f;
    constexpr float kPower = 0.5f;
    if (entity != nullptr) {
        // The entity takes the colour first, while scripts pass it after time, delay and shader,
        // so the order changes here. With no options the result is a white flash with time 0.5,
        // power 0.5 and no delay.
        entity->DoFlashWhiteEffect(color.value_or(Color::kWhite), time.value_or(kTime),
                                   delay.value_or(0), shader.value_or("Custom/RimHighLighting"),
                                   power.value_or(kPower));
    }
}

void Lua_DoLightningLine(Entity* entity, Entity* target, float time, std::optional<float> delay) {
    // The target is checked too, because its object is dereferenced to make the call.
    if (entity != nullptr && target != nullptr) {
        entity->DoLightning(target->Owner(), time, delay.value_or(0));
    }
}

void Lua_AddOccludeViewer(Entity* entity, int type, float ratio, std::optional<Color> color,
                          std::string_view shader) {
    if (entity != nullptr) {
        // Only the colour may be left out; type, ratio and shader have no default here.
        entity->AddOccludeViewer(type, ratio, color.value_or(Color::kWhite), shader);
    }
}

void Lua_ChangeMaterialProperty(Entity* entity, ILuaState& lua) {
    if (entity != nullptr) {
        // The arguments after the entity are not converted here; the entity gets the Lua state and
        // reads them itself.
        entity->ChangeMaterialProperty(lua);
    } else {
        Log::Warning("ChangeMaterialProperty failed not found this actor");
    }
}

} // namespace

void GameTable::BindEntities(LuaBinding<GameTable>& bind) {
    bind.Method("EnableBoxCollider", Lua_EnableBoxCollider);
    bind.Method("AddHighLightFuncToEntity", Lua_AddHighLight);
    bind.Method("CloseHighLight", OnArgument(&Entity::CloseHighLightingFunc));
    bind.Method("DelEntityHighLightfunc", OnArgument(&Entity::DelHighLightingFunc));
    bind.Method("DoHighLight", Lua_DoHighLight);
    bind.Method("GetEntityEffect", Lua_GetEntityEffect);
    bind.Method("StopEffectType", Lua_StopEffectType);
    bind.Method("DoFlashWhiteEffect", Lua_DoFlashWhiteEffect);
    bind.Method("StopFlashWhite", OnArgument(&Entity::StopFlashWhite));
    bind.Method("DoLightningLine", Lua_DoLightningLine);
    bind.Method("DoActorFadeOut", OnArgument(&Entity::DoFadeOutEffect));
    bind.Method("AttachShadowI", OnArgument(&Entity::AttachShadow));
    bind.Method("DetachShadowI", OnArgument(&Entity::DetachShadow));
    bind.Method("SwitchShadowI", OnArgument(&Entity::SwitchShadow));
    bind.Method("AddOccludeViewerI", Lua_AddOccludeViewer);
    bind.Method("RefreshOccluderShader", OnArgument(&Entity::RefreshOccluderShader));
    bind.Method("DoShatterEffect", OnArgument(&Entity::DoShatterEffect));
    bind.Ignored("InitShatterInfo");
    bind.Method("ChangeMaterialProperty", Lua_ChangeMaterialProperty);
}

} // namespace Vesk
