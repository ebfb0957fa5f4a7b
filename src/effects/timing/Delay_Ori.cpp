/*
 * Starts a part of an effect after one delay and destroys its object after another. Begin
 * schedules both calls by the names added in Describe, and PlayNow then walks down the tree if
 * bEffectChild is set. A child with its own Delay_Ori is handed over to that one's timers.
 */
#include "effects/timing/Delay_Ori.h"

#include "effects/timing/Playback.h"
#include "platform/particles/ParticleEmitter.h"
#include "platform/scene/Declare.h"

namespace Vesk {
namespace {

void SetEmitting(const SceneObject& object, bool emitting) {
    if (auto* emitter = object.Get<ParticleEmitter>()) {
        emitter->SetEmitting(emitting);
    }
}

} // namespace

VESK_COMPONENT(Delay_Ori, Component);

void Delay_Ori::Describe(Fields<Delay_Ori>& fields) {
    fields.Add("fDestroyTime", &Delay_Ori::fDestroyTime);
    fields.Add("fDelayTime", &Delay_Ori::fDelayTime);
    fields.Add("bEffectChild", &Delay_Ori::bEffectChild);
    fields.Add("bPlayOnStart", &Delay_Ori::bPlayOnStart);
    fields.Method("Begin", &Delay_Ori::Begin);
    fields.Method("Stop", &Delay_Ori::Stop);
    fields.Method("PlayNow", &Delay_Ori::PlayNow);
    fields.Method("DestroyObject", &Delay_Ori::DestroyObject);
}

void Delay_Ori::OnStart() {
    if (bEffectChild) {
        Owner().ForEachInTree([](const SceneObject& object) {
            Playback::Stop(object);
            SetEmitting(object, false);
        });
    }
    // Comes after the silencing above, which would otherwise cut off what has begun.
    if (bPlayOnStart) {
        Begin();
    }
}

void Delay_Ori::Begin() {
    if (fDelayTime >= 0) {
        CallLater("PlayNow", fDelayTime);
    }
    // Both times count from Begin, not from each other: a delay of 4 and a destroy time of 6 leave
    // 2 for playing.
    if (fDestroyTime >= 0) {
        CallLater("DestroyObject", fDestroyTime);
    }
}

void Delay_Ori::Play(SceneObject& object, bool withChildren) {
    SetEmitting(object, true);
    Playback::Play(object);
    if (!withChildren) {
        return;
    }
    for (SceneObject& child : object.Children()) {
        if (auto* timers = child.Get<Delay_Ori>()) {
            timers->Begin();
        } else {
            Play(child, true);
        }
    }
}

void Delay_Ori::DestroyObject() {
    Owner().Destroy();
}

} // namespace Vesk
