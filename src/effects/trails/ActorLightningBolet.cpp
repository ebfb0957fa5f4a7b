/*
 * Shows lightning bolts from its owner to a target, and reuses finished ones before it makes more.
 * The bolt template is loaded at the first effect, and active bolts are updated after each frame
 * until they end.
 */
#include "effects/trails/ActorLightningBolet.h"

#include "platform/physics/colliders/Collider.h"
#include "platform/scene/Declare.h"
#include "resources/ResManager.h"

#include <algorithm>

namespace Vesk {

VESK_COMPONENT(ActorLightningBolet, Component);

void ActorLightningBolet::Describe(Fields<ActorLightningBolet>& fields) {
    fields.Add("objBolt", &ActorLightningBolet::objBolt);
}

void ActorLightningBolet::DoLightningEffect(SceneObject* target, float time, float delay) {
    LoadBolt();
    if (objBolt && IsAlive()) {
        FreeBolt().Begin(target, time, delay);
    }
}

void ActorLightningBolet::OnAfterFrame() {
    for (LightningBolt& bolt : _boltList) {
        if (bolt.IsActive()) {
            bolt.Update();
        }
    }
}

void ActorLightningBolet::OnDestroy() {
    // The list is emptied before the objects are destroyed, so nothing can reach them through it
    // meanwhile.
    for (const LightningBolt& bolt : std::exchange(_boltList, {})) {
        if (SceneObject* object = bolt.BoltObject()) {
            object->Destroy();
        }
    }
}

void ActorLightningBolet::LoadBolt() {
    if (objBolt) {
        return;
    }
    objBolt = ResManager::LoadResource<Template>("Model/SkillActor/lightningbolt");
    if (objBolt) {
        objBolt->SetActive(false);
    }
}

LightningBolt& ActorLightningBolet::FreeBolt() {
    // Bolts whose object is gone must leave first, or the search below could return one of them as
    // free.
    std::erase_if(_boltList, [](const LightningBolt& bolt) { return !bolt.BoltObject(); });
    const auto free = std::ranges::find(_boltList, false, &LightningBolt::IsActive);
    if (free != _boltList.end()) {
        return *free;
    }
    SceneObject& object = objBolt->Instantiate(&Owner());
    // Measured only when a bolt is made, so a reused one keeps its height.
    object.SetLocalPosition({0, BoltHeight(), 0});
    object.SetLocalRotation(Math::kIdentity);
    return _boltList.emplace_back(object);
}

float ActorLightningBolet::BoltHeight() const {
    constexpr float kShareOfBody = 0.8f;
    const auto* body = Owner().Get<Collider>();
    if (body == nullptr) {
        // Without a collider there is no body to measure. Otherwise, an unrotated owner of scale 1
        // with bounds 2 high gives 0.8 * 2 = 1.6.
        return 1;
    }
    const Quaternion& rotation = Owner().LocalRotation();
    return kShareOfBody * (rotation * body->WorldBounds().Size()).y *
           (rotation * Owner().LocalScale()).y;
}

} // namespace Vesk
