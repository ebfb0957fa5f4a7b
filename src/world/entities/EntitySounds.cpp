/*
 * Plays a named sound for an entity, first from the clips in its own resources and then by name
 * through AudioManager. Nothing plays while effects are disabled, and a warning is logged only
 * when both ways fail.
 */
#include "world/entities/Entity.h"

#include "host/Game.h"
#include "platform/scene/SceneObject.h"
#include "resources/audio/AudioManager.h"
#include "resources/audio/AudioObject.h"

namespace Vesk {
namespace {

AudioObject* PlayAt(SceneObject& source, std::shared_ptr<AudioClip> clip, float delay) {
    AudioObject* sound = AudioManager::GetPooledAudio();
    // With no pooled source to be had, the sound is dropped without a warning.
    if (sound == nullptr) {
        return nullptr;
    }
    sound->SetClip(std::move(clip));
    sound->Owner().SetLocalPosition(source.LocalPosition());
    sound->Owner().SetParent(&source);
    sound->Owner().SetActive(true);
    sound->Play(false, delay);
    sound->SetVolume(AudioManager::FxVolume());
    return sound;
}

} // namespace

AudioObject* Entity::PlaySound(std::string_view name, float fDelay) {
    if (!AudioManager::EnableFx()) {
        return nullptr;
    }
    const bool hasSounds = pEntityRes && pEntityRes->HasSounds();
    if (std::shared_ptr<AudioClip> clip = hasSounds ? pEntityRes->FindSound(name) : nullptr) {
        return PlayAt(Owner(), std::move(clip), fDelay);
    }
    // The caller gets null here although the sound plays, so only sounds from the entity's own
    // resources can be controlled through the result.
    if (AudioManager::PlaySound(name, &Owner(), fDelay) != nullptr) {
        return nullptr;
    }
    if (hasSounds) {
        Game::LogWarn("Actor {0} play sound {1} failed ***", Owner().Name(), name);
    } else {
        Game::LogWarn("Actor {0} play sound {1} failed ~~~", Owner().Name(), name);
    }
    return nullptr;
}

} // namespace Vesk
