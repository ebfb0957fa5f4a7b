/*
 * Keeps one trail object attached to an actor and times its showing. A request stores a duration
 * and a delay; the per-frame hook counts the delay down, switches the trail on, and switches it
 * off once the duration has run. Attaching comes first, since a request made without a trail is
 * dropped.
 */
#include "effects/trails/ActorWeaponTrailCtr.h"

#include "actors/Actor.h"
#include "platform/base/Clock.h"
#include "platform/particles/WeaponTrail.h"
#include "platform/scene/Declare.h"
#include "resources/ResManager.h"

namespace Vesk {

VESK_COMPONENT(ActorWeaponTrailCtr, Component);

void ActorWeaponTrailCtr::AttachWeaponTrail(SceneObject* objTrail, std::string_view szPartName) {
    WeaponTrail* trail = objTrail != nullptr ? objTrail->Get<WeaponTrail>() : nullptr;
    // The same trail may be moved to another bone.
    if (_trail != trail) {
        ClearMeshTrail();
    }
    if (trail == nullptr) {
        return;
    }
    const auto* actor = Owner().Get<Actor>();
    SceneObject* bone = actor != nullptr ? actor->GetBone(szPartName) : nullptr;
    objTrail->SetParent(bone != nullptr ? bone : &Owner(), Keep::LocalPose);
    objTrail->SetLocalScale(Math::kOne);
    trail->Deactivate();
    _trail = trail;
}

void ActorWeaponTrailCtr::ClearMeshTrail() {
    // The reference is emptied before the object is destroyed, so a second call finds nothing to
    // do.
    if (WeaponTrail* trail = std::exchange(_trail, nullptr).Get()) {
        trail->Deactivate();
        ResManager::DestroyGameObject(trail->Owner());
    }
}

void ActorWeaponTrailCtr::ActiveTrail(float time, float delay) {
    if (time <= 0 || !_trail) {
        return;
    }
    fTime = time;
    fDelay = delay;
    bActive = false;
    if (delay <= 0) {
        Activate();
    }
}

void ActorWeaponTrailCtr::DeactiveTrail() {
    bActive = false;
    fTime = 0;
    fDelay = 0;
    if (_trail) {
        _trail->Deactivate();
    }
}

void ActorWeaponTrailCtr::OnAfterFrame() {
    if (!bActive && fDelay > 0) {
        // The delay is counted down in frame deltas, while the running time is measured from the
        // clock. A delay of 0.2 with deltas of 0.15 ends on the second call.
        fDelay -= Clock::Delta();
        if (fDelay <= 0) {
            Activate();
        }
    } else if (bActive && Clock::Time() - fExeTime > fTime) {
        DeactiveTrail();
    }
}

void ActorWeaponTrailCtr::Activate() {
    bActive = true;
    fDelay = 0;
    fExeTime = Clock::Time();
    if (_trail) {
        _trail->Activate();
    }
}

} // namespace Vesk
