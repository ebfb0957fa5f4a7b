/*
 * Ties the parts of an effect to the bones of a body by name, and starts or stops the players in
 * the effect's tree as one. On start it tells the parts who owns them, binds them, silences
 * everything and only then applies the play-awake setting. Afterwards each frame compares body
 * with the one last bound and binds again when it differs. The walks that play and stop turn back
 * at an object with a Delay_Ori, together with all that lies below it.
 */
#include "effects/timing/BindBody.h"

#include "effects/instances/EffectContent.h"
#include "effects/timing/Delay_Ori.h"
#include "effects/timing/EffectParts.h"
#include "effects/timing/Playback.h"
#include "platform/animation/Animator.h"
#include "platform/animation/ClipPlayer.h"
#include "platform/audio/AudioSource.h"
#include "platform/base/Log.h"
#include "platform/base/Text.h"
#include "platform/particles/ParticleSystem.h"
#include "platform/render/lighting/Light.h"
#include "platform/scene/Declare.h"

namespace Vesk {
namespace {

void PlayTree(const SceneObject& root) {
    if (auto* timers = root.Get<Delay_Ori>()) {
        timers->Begin();
        return;
    }
    if (auto* clip = root.Get<ClipPlayer>()) {
        // Set before playing starts, so that a looping clip also runs through only once.
        clip->SetWrap(WrapMode::Once);
    }
    Playback::Play(root);
    for (const SceneObject& child : root.Children()) {
        PlayTree(child);
    }
}

} // namespace

VESK_COMPONENT(BindBody, Component);

void BindBody::Describe(Fields<BindBody>& fields) {
    fields.Add("body", &BindBody::body);
    fields.Add("bSetPlayAwake", &BindBody::bSetPlayAwake);
    fields.Add("bPlyAwake", &BindBody::bPlyAwake);
    fields.Method("Play", &BindBody::Play);
    fields.Method("Stop", &BindBody::Stop);
    fields.Method("SetBindBody", &BindBody::SetBindBody);
}

// The first match wins, so of two bones with the same name the later one is never found.
SceneObject* BindBody::GetChildByName(SceneObject& root, std::string_view name) {
    if (Text::EqualsIgnoringCase(root.Name(), name)) {
        return &root;
    }
    for (SceneObject& child : root.Children()) {
        if (SceneObject* found = GetChildByName(child, name)) {
            return found;
        }
    }
    return nullptr;
}

void BindBody::StopTransForm(const SceneObject& root) {
    if (root.Get<Delay_Ori>() != nullptr) {
        return;
    }
    Playback::Stop(root);
    for (const SceneObject& child : root.Children()) {
        StopTransForm(child);
    }
}

void BindBody::SetPlyAwake(SceneObject& root, bool value) {
    root.ForEachInTree([value](const SceneObject& object) {
        if (auto* clip = object.Get<ClipPlayer>()) {
            clip->SetPlayAutomatically(value);
        }
        if (auto* particles = object.Get<ParticleSystem>()) {
            particles->SetPlayOnAwake(value);
        }
        if (auto* sound = object.Get<AudioSource>()) {
            sound->SetPlayOnCreate(value);
        }
        if (auto* light = object.Get<Light>()) {
            light->SetEnabled(value);
        }
    });
}

void BindBody::Play() {
    // This search does not stop at a Delay_Ori, so animators below one restart at once and do not
    // wait for its timers.
    for (Animator* animator : Owner().GetAllInTree<Animator>()) {
        RestartAnimator(*animator);
    }
    PlayTree(Owner());
}

void BindBody::SetBindBody(SceneObject* newBody) {
    body = newBody;
    // Recorded even when null, so that OnFrame does not bind the same body again.
    _boundBody = newBody;
    if (newBody == nullptr) {
        return;
    }
    // Inactive parts are included, so that one shown later already has its bone.
    for (EffectBind* part : Owner().GetAllInTree<EffectBind>(Search::IncludeInactive)) {
        // Overwrites the old bone even when the name is not found. The part then stays where it
        // is, because EffectBind does nothing without ts.
        part->ts = GetChildByName(*newBody, part->boneName);
        if (!part->ts) {
            Log::Info("{}.找不到骨骼{}", Owner().Name(), part->boneName);
        }
    }
}

void BindBody::OnStart() {
    for (TEffectBase* part : Owner().GetAllInTree<TEffectBase>()) {
        part->body = this;
    }
    SetBindBody(body.Get());
    // Comes before the setting below, since stopping afterwards would silence what Play has just
    // started.
    Stop();
    if (bSetPlayAwake) {
        SetPlyAwake(Owner(), bPlyAwake);
        if (bPlyAwake) {
            Play();
        }
    }
}

void BindBody::OnFrame() {
    if (body != _boundBody) {
        SetBindBody(body.Get());
    }
}

} // namespace Vesk
