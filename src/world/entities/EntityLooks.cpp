#include "world/entities/Entity.h"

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

constexpr float kImpactHeight = 0.1f;
constexpr float kBlastForce = 10;
constexpr float kBlastRadius = 5;
constexpr float kBlastLift = 2;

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

void Entity::DoShatterEffect() {
    SceneObject& object = Owner();
    object.SetLayer(HLayerMask::Actor);
    RigidBody& body = object.GetOrAdd<RigidBody>();
    body.SetKinematic(false);
    body.SetUseGravity(true);
    object.GetOrAdd<ShatterUvMapper>();

    const Vector3 impact = GetPosition() + Math::kUp * kImpactHeight;
    object.GetOrAdd<MeshShatter>().Shatter(impact);
    Blast(impact);
}

void Entity::ChangeMaterialProperty(ILuaState& lua) {
    MaterialChange(lua).SetMeshArrProperty(Owner().GetAllInTree<Renderer>());
}

} // namespace Vesk
