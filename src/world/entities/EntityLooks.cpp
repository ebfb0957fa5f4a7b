/*
 * Puts visual effects on an entity's scene object by fetching the matching effect component and
 * handing it the settings. Calls that start an effect mostly add the component when it is absent,
 * while calls that stop or refresh one only look for it, so stopping an effect that never ran adds
 * nothing. The outline alone is remembered here, as a component in _highlightObj and an on flag in
 * _bIsHighLighting.
 */
#include "world/entities/Entity.h"

#include "effects/looks/ActorDissolution.h"
#include "effects/looks/RimHighLighting.h"
#include "effects/occlusion/ThirdPersonView.h"
#include "effects/shadows/FS_ShadowSimple.h"
#include "effects/trails/ActorLightningBolet.h"
#include "platform/physics/Physics.h"
#include "platform/physics/RigidBody.h"
#include "platform/render/effects/Highlighter.h"
#include "platform/render/renderers/Renderer.h"
#include "platform/scene/SceneObject.h"
#include "platform/shatter/MeshShatter.h"
#include "platform/shatter/ShatterUvMapper.h"
#include "world/entities/MaterialChange.h"

namespace Vesk {
namespace {

constexpr float kShadowReach = 50;
constexpr float kShadowSize = 0.6f;
constexpr float kShadowLift = 0.1f;

constexpr float kImpactHeight = 0.1f;
constexpr float kBlastForce = 10;
constexpr float kBlastRadius = 5;
constexpr float kBlastLift = 2;

// Pushes the rigid bodies around the centre, found through the colliders that overlap the sphere.
// A collider counts only when its own object carries the body, so one whose body sits on a parent
// is passed over.
void Blast(Vector3 center) {
    std::vector<Collider*> colliders;
    Physics::OverlapSphere(center, kBlastRadius, kAllLayers, colliders);
    for (const Collider* collider : colliders) {
        if (auto* body = collider->Owner().Get<RigidBody>()) {
            body->AddExplosionForce(kBlastForce, center, kBlastRadius, kBlastLift);
        }
    }
}

} // namespace

Highlighter& Entity::Outline() {
    if (!_highlightObj) {
        _highlightObj = &Owner().GetOrAdd<Highlighter>();
    }
    return *_highlightObj;
}

bool Entity::AppendHighLightingFunc() {
    return Outline().IsAlive();
}

// While an outline shows, a further call is ignored, even with another colour: red and then blue
// stays red until CloseHighLightingFunc or DelHighLightingFunc clears the flag. Black selects the
// entity's own _highlightColor.
void Entity::DoHighLightEffect(Color color) {
    if (_bIsHighLighting) {
        return;
    }
    Outline().ShowConstant(color == Color::kBlack ? _highlightColor : color);
    _bIsHighLighting = true;
}

void Entity::CloseHighLightingFunc() {
    if (_highlightObj) {
        _highlightObj->SwitchOff();
    }
    _bIsHighLighting = false;
}

void Entity::DelHighLightingFunc() {
    if (_highlightObj) {
        _highlightObj->DestroyNow();
    }
    _bIsHighLighting = false;
}

void Entity::DoFlashWhiteEffect(Color color, float time, float delay, std::string_view shader,
                                float power) {
    Owner().GetOrAdd<RimHighLighting>().DoHighLightFlicking(color, time, delay, shader, power);
}

void Entity::StopFlashWhite() {
    if (auto* rim = Owner().Get<RimHighLighting>()) {
        rim->OnComplete();
    }
}

// Writes every setting again on each call, so it also turns a shadow back on that SwitchShadow had
// disabled.
void Entity::AttachShadow() {
    FS_ShadowSimple& shadow = Owner().GetOrAdd<FS_ShadowSimple>();
    shadow.layerMask = MaskOf(HLayerMask::Ground);
    shadow.maxProjectionDistance = kShadowReach;
    shadow.m_size = kShadowSize;
    shadow.lightDirection = Math::kDown;
    shadow.shadowHoverHeight = kShadowLift;
    shadow.SetEnabled(true);
}

void Entity::DetachShadow() {
    if (auto* shadow = Owner().Get<FS_ShadowSimple>()) {
        shadow->DestroyNow();
    }
}

void Entity::SwitchShadow(bool bOpen) {
    if (auto* shadow = Owner().Get<FS_ShadowSimple>()) {
        shadow->SetEnabled(bOpen);
    }
}

void Entity::AddOccludeViewer(int effectType, float ratio, Color color,
                              std::string_view shaderName) {
    Owner().GetOrAdd<ThirdPersonView>().OpenObserveState(effectType, ratio, color, shaderName);
}

void Entity::RefreshOccluderShader() {
    if (auto* view = Owner().Get<ThirdPersonView>()) {
        view->RefreshOccluderShader();
    }
}

void Entity::DoLightning(SceneObject& target, float fTime, float delay) {
    Owner().GetOrAdd<ActorLightningBolet>().DoLightningEffect(&target, fTime, delay);
}

void Entity::DoFadeOutEffect(float fSpeed, float fDelay) {
    ActorDissolution::StartInTree(Owner(), ActorFadeOutType::FadeOut, fSpeed, fDelay);
}

void Entity::DoShatterEffect() {
    SceneObject& object = Owner();
    object.SetLayer(HLayerMask::Actor);
    RigidBody& body = object.GetOrAdd<RigidBody>();
    // A kinematic body ignores forces, so this has to come before the blast below for the entity
    // itself to be thrown.
    body.SetKinematic(false);
    body.SetUseGravity(true);
    object.GetOrAdd<ShatterUvMapper>();

    // Shatter and blast share one point just above the entity's position: for an entity at height
    // 2 it lies at 2.1.
    const Vector3 impact = GetPosition() + Math::kUp * kImpactHeight;
    object.GetOrAdd<MeshShatter>().Shatter(impact);
    Blast(impact);
}

void Entity::ChangeMaterialProperty(ILuaState& lua) {
    MaterialChange(lua).SetMeshArrProperty(Owner().GetAllInTree<Renderer>());
}

} // namespace Vesk
