#pragma once

#include "host/binding/LuaObject.h"

#include <memory>

namespace Vesk {

class AudioClip;
class AudioSource;

// One sound. Scripts rely on this: once a clip that does not loop has had its time, the object goes
// back to the AudioManager's pool, even when they made it and still hold it.
class AudioObject final : public LuaObject {
public:
    static void Bind(LuaBinding<AudioObject>& bind);

    void Play(bool loop, float delay);
    void Stop();
    void Pause();
    bool IsPlaying() const { return m_fStartTime != 0; }

    void SetClip(std::shared_ptr<AudioClip> clip);
    float GetVolume() const;
    void SetVolume(float volume);
    bool GetMute() const;
    void SetMute(bool mute);
    bool GetLoop() const;
    void SetLoop(bool loop);
    // From 0, heard alike everywhere, to 1, placed in the world.
    void SetSpatialBlend(float blend);

    void OnCreate() override;
    void OnFrame() override;

private:
    Ref<AudioSource> m_source;
    double m_fStartTime = 0; // game time; 0 when stopped or idle
};

} // namespace Vesk
