/*
 * Plays effects at the actor's bones and passes other visuals on to components of its object. An
 * attached effect is set up on a bone and kept by name for reuse, a world effect is placed once
 * and handed to the main scene, and a missile flies to a point. The helper components are added by
 * the functions that start something; those that switch or clear a trail do nothing when there is
 * none.
 */
#include "actors/Actor.h"

#include "effects/areas/SkillActionAreaMesh.h"
#include "effects/flights/EffectTargetTrace.h"
#include "effects/instances/ActorEffect.h"
#include "effects/looks/ActorUniqueEffect.h"
#include "effects/trails/ActorWeaponTrailCtr.h"
#include "host/binding/LuaBinding.h"
#include "input/InputManager.h"
#include "platform/render/materials/Shader.h"
#include "resources/ResManager.h"
#include "resources/pools/FxEffectPoolMgre.h"
#include "world/scene/Scene.h"

namespace Vesk {
namespace {

// An empty name gives null, which stands for the default shader.
std::shared_ptr<Shader> ShaderNamed(std::string_view name) {
    return name.empty() ? nullptr : Shader::Find(name);
}

} // namespace

void Actor::BindEffects(LuaBinding<Actor>& bind) {
    bind.Method("PlayTraceEffectI", [](Actor& self, std::optional<Vector3> aim,
                                       std::string_view name, float speed, float delay) {
        if (aim) {
            self.PlayTraceEffect(*aim, name, speed, delay);
        }
    });
}

// The model's own effect of that file name goes before the asset.
ActorEffect* Actor::CreateEffect(std::string_view name) const {
    const EntityRes* resources = GetEntityRes();
    // The key serves only the lookup in the entity's resources; the full name still goes to
    // ResManager, with an empty reference when nothing was found.
    const std::string_view key = FxEffectPoolMgre::KeyOf(name);
    const TemplateRef own = resources != nullptr ? resources->FindEffect(key) : nullptr;
    return ResManager::CreateActorEffect(name, own);
}

void Actor::PlayEffect(std::string_view name, float fDelay, bool bWorldPos, float fExistTime,
                       float fDistance) {
    if (!InputManager::_bScreenActived) {
        return;
    }
    if (bWorldPos) {
        PlayWorldEffect(name, fDelay, fExistTime, fDistance);
        return;
    }
    // A negative time becomes 0 for an attached effect; a world effect gets the time as given.
    const float playTime = fExistTime > 0 ? fExistTime : 0;
    // An effect kept by AddEffct below is started again under the same name, without a second
    // instance.
    if (ActorEffect* held = GetEffect(name)) {
        held->Play(fDelay, playTime, false);
        return;
    }
    const Ref<SceneObject> bone = TryGetBone(name);
    // Without a bone nothing is created, so no effect is left over unplaced.
    if (ActorEffect* effect = bone ? CreateEffect(name) : nullptr) {
        effect->Setup(bone.Get());
        effect->Play(fDelay, playTime, false);
        AddEffct(name, *effect);
    }
}

void Actor::PlayWorldEffect(std::string_view name, float fDelay, float fExistTime,
                            float fDistance) {
    const SceneObject* bone = TryGetBone(name);
    ActorEffect* effect = bone != nullptr ? CreateEffect(name) : nullptr;
    // Also covers the missing bone, since the effect is then null; the lines below may use both.
    if (effect == nullptr) {
        return;
    }
    SceneObject& object = effect->Owner();
    // With a forward of (0, 0, 1) and a distance of 2, a bone at (1, 1.5, 0) puts the effect at
    // (1, 1.5, 2). The bone's pose is read just once, here.
    object.SetPosition(bone->Position() + Math::Flattened(Owner().Forward()) * fDistance);
    object.SetRotation(bone->Rotation());
    Util::SetObjectLayer(object, HLayerMask::ActorEffect);
    effect->Play(fDelay, fExistTime, true);
    Scene::Main().AddWorldEffect(object);
}

void Actor::PlayTraceEffect(Vector3 vec_aimPos, std::string_view name, float fSpeed, float fDelay) {
    // An inactive screen gives null, so it leaves by the same exit as a missing effect.
    EffectTargetTrace* trace =
        InputManager::_bScreenActived ? ResManager::CreateEffectTrace(name) : nullptr;
    if (trace == nullptr) {
        return;
    }
    SceneObject& object = trace->Owner();
    if (const SceneObject* bone = TryGetBone(name)) {
        object.SetPosition(bone->Position());
        object.SetRotation(bone->Rotation());
    }
    // The effect and its flight get the same delay, so that they start together.
    Require(object.Get<ActorEffect>()).Play(fDelay, 0, false);
    trace->Play(vec_aimPos, fDelay, fSpeed);
}

void Actor::DoUniqueEfffectByDis(float fl_time, float deltaDis, float fMeshTime, Color color,
                                 std::string_view strShader) {
    Owner().GetOrAdd<ActorUniqueEffect>().DoUniqueEffectByDis(fl_time, deltaDis, fMeshTime, color,
                                                              ShaderNamed(strShader));
}

void Actor::DoUniqueEfffectByTime(float fl_time, float deltaTime, float fMeshTime, Color color,
                                  std::string_view strShader) {
    Owner().GetOrAdd<ActorUniqueEffect>().DoUniqueEffectByTime(fl_time, deltaTime, fMeshTime, color,
                                                               ShaderNamed(strShader));
}

void Actor::DrawSkillArea(ShapeType type, float lastTime, float param1, float param2, float param3,
                          float param4) {
    // A positive param4 moves the origin to the negative side of x: 2 gives (-2, 0, 0).
    Owner().GetOrAdd<SkillActionAreaMesh>().DrawActionArea(type, {-param4, 0, 0}, lastTime, param1,
                                                           param2, param3);
}

void Actor::AttachWeaponTrail(SceneObject* objTrail, std::string_view szBoneName) {
    if (objTrail != nullptr) {
        Owner().GetOrAdd<ActorWeaponTrailCtr>().AttachWeaponTrail(objTrail, szBoneName);
    }
}

void Actor::DettachWeaponTrail() {
    if (auto* trails = Owner().Get<ActorWeaponTrailCtr>()) {
        trails->ClearMeshTrail();
    }
}

void Actor::ActiveTrail(float fTime, float fDelay) {
    if (auto* trails = Owner().Get<ActorWeaponTrailCtr>()) {
        trails->ActiveTrail(fTime, fDelay);
    }
}

void Actor::DeactiveTrial() {
    if (auto* trails = Owner().Get<ActorWeaponTrailCtr>()) {
        trails->DeactiveTrail();
    }
}

} // namespace Vesk
