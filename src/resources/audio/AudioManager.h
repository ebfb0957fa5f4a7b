#pragma once

#include "host/binding/LuaModule.h"

#include <memory>
#include <string_view>

namespace Vesk {

class AudioClip;
class AudioObject;
class SceneObject;

// The "AudioManager" table: plays short effects through a pool of sound objects, and makes the
// sound objects that scripts drive themselves. A function that returns a pointer may give none.
class AudioManager {
public:
    static void Bind(LuaBinding<AudioManager>& bind);
    static void RefLua() { _table.Build<AudioManager>(); }
    static void UnrefLua() { _table.Release(); }

    static float FxVolume() { return m_fFxVolume; }
    // Sounds that are playing keep their volume.
    static void SetFxVolume(float volume);
    static bool EnableFx() { return m_bEnableFx; }
    static void SetEnableFx(bool enable) { m_bEnableFx = enable; }
    // Reaches the idle sounds and those hanging straight under the root, both ways: sounds lent to
    // other objects keep their flag. The flag is not stored, so new sound objects start unmuted.
    static void Mute(bool mute);

    static std::shared_ptr<AudioClip> LoadAudioClip(std::string_view path);
    // Plays the clip once at the effect volume. Under a parent, the sound stands where the parent
    // stands within its own parent.
    static AudioObject* PlaySound(std::string_view path, SceneObject* parent, float delay);
    // A new sound object at its template's volume, playing unless effects are switched off.
    static AudioObject* CreateAudio(std::string_view path, bool loop);
    static void DestroyAudio(AudioObject* audio);

    static AudioObject* CreateAudioObject();
    // Lends the object that came back last, or a new one; none while too many are out.
    static AudioObject* GetPooledAudio();
    static void ReturnFx(AudioObject* audio);

private:
    inline static LuaModule _table;
    inline static float m_fFxVolume = 1;
    inline static bool m_bEnableFx = true;
};

} // namespace Vesk
