/*
 * Wraps an audio source and decides by the clock when its sound is over. Play notes when the clip
 * is due to start, and OnFrame compares that time with the clip's length, then clears the clip and
 * gives the object back to AudioManager. The source itself is not asked whether it has finished.
 */
#include "resources/audio/AudioObject.h"

#include "host/binding/LuaBinding.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/base/Clock.h"
#include "resources/audio/AudioManager.h"

namespace Vesk {
namespace {

constexpr float kNegligibleDelay = 0.0001f;

} // namespace

VESK_LUA_COMPONENT(AudioObject, LuaObject);

void AudioObject::Bind(LuaBinding<AudioObject>& bind) {
    bind.LuaName("__NativeAudioObject");
    bind.Method("Play", [](AudioObject& self, std::optional<bool> loop) {
        self.Play(loop.value_or(false), 0);
    });
    bind.Method("Stop", &AudioObject::Stop);
    bind.Method("Pause", &AudioObject::Pause);
    bind.Method("SetMute", &AudioObject::SetMute);
    bind.Method("SetVolume", &AudioObject::SetVolume);
    bind.Method("GetVolume", &AudioObject::GetVolume);
    bind.Method("SetSpatialBlend", &AudioObject::SetSpatialBlend);
}

void AudioObject::Play(bool loop, float delay) {
    if (m_source->IsPlaying()) {
        m_source->Stop();
    }
    SetLoop(loop);
    // A delay that never ends would keep the object out of the pool for good.
    const float wait = std::isfinite(delay) ? delay : 0;
    // The wait is included, so the clip's time is counted from when it is heard, not from this
    // call.
    m_fStartTime = Clock::PreciseTime() + wait;
    if (std::abs(wait) <= kNegligibleDelay) {
        m_source->Play();
    } else {
        m_source->PlayDelayed(wait);
    }
}

void AudioObject::Stop() {
    m_source->Stop();
    // With the start at 0, OnFrame returns a clip that does not loop as soon as the clock itself
    // exceeds the clip's length.
    m_fStartTime = 0;
}

void AudioObject::Pause() {
    // The start time stays as it is, so the clip's time runs on during a pause.
    m_source->Pause();
}

void AudioObject::SetClip(std::shared_ptr<AudioClip> clip) {
    m_source->SetClip(std::move(clip));
}

float AudioObject::GetVolume() const {
    return m_source->Volume();
}

void AudioObject::SetVolume(float volume) {
    m_source->SetVolume(volume);
}

bool AudioObject::GetMute() const {
    return m_source->IsMuted();
}

void AudioObject::SetMute(bool mute) {
    m_source->SetMuted(mute);
}

bool AudioObject::GetLoop() const {
    return m_source->IsLooping();
}

void AudioObject::SetLoop(bool loop) {
    m_source->SetLooping(loop);
}

void AudioObject::SetSpatialBlend(float blend) {
    m_source->SetSpatialBlend(blend);
}

void AudioObject::OnCreate() {
    LuaObject::OnCreate();
    // The other methods use m_source unchecked and depend on this having run.
    m_source = &Owner().GetOrAdd<AudioSource>();
}

void AudioObject::OnFrame() {
    const std::shared_ptr<AudioClip>& clip = m_source->Clip();
    // Played at 100 with a delay of 2, a clip of length 3 starts at 102 and is returned once the
    // clock passes 105.
    if (GetLoop() || !clip || Clock::PreciseTime() - m_fStartTime <= clip->Length()) {
        return;
    }
    m_fStartTime = 0;
    // An empty clip makes the test above stop at once, so an idle object is not returned again on
    // each frame.
    SetClip(nullptr);
    AudioManager::ReturnFx(this);
}

} // namespace Vesk
