/*
 * Starts or stops the players found on a single object. Children are not walked here, so callers
 * that want a whole tree do that themselves.
 */
#include "effects/timing/Playback.h"

#include "platform/animation/ClipPlayer.h"
#include "platform/audio/AudioSource.h"
#include "platform/particles/ParticleSystem.h"
#include "platform/scene/SceneObject.h"

namespace Vesk {

void Playback::Play(const SceneObject& object) {
    if (auto* clip = object.Get<ClipPlayer>()) {
        clip->Play();
    }
    if (auto* particles = object.Get<ParticleSystem>()) {
        particles->Play();
    }
    if (auto* sound = object.Get<AudioSource>()) {
        sound->Play();
    }
}

void Playback::Stop(const SceneObject& object) {
    if (auto* clip = object.Get<ClipPlayer>()) {
        clip->Stop();
        // Stays in force afterwards, so a clip that used to loop ends after one run when it is
        // next played.
        clip->SetWrap(WrapMode::Once);
    }
    if (auto* particles = object.Get<ParticleSystem>()) {
        particles->Stop();
    }
    if (auto* sound = object.Get<AudioSource>()) {
        sound->Stop();
    }
}

} // namespace Vesk
