/*
 * Plays effects through reusable sound objects and creates the ones that scripts drive. PlaySound
 * borrows an object from the pool, gives it a clip and starts it; when the clip's time is up,
 * AudioObject calls ReturnFx, which makes the object idle again. CreateAudio bypasses the lending
 * limit, but its objects join the idle ones by the same route. The lists hold weak references, so
 * they are purged through Living before they are counted or walked.
 */
#include "resources/audio/AudioManager.h"

#include "host/Game.h"
#include "host/binding/LuaBinding.h"
#include "host/helpers/XSingleton.h"
#include "platform/audio/AudioClip.h"
#include "resources/ResManager.h"
#include "resources/audio/AudioObject.h"

#include <algorithm>

namespace Vesk {
namespace {

constexpr std::string_view kAudioTemplate = "Model/DefaultAudio";

using AudioList = std::vector<Ref<AudioObject>>;

// An object enters "all" when it is created and stays there until it is destroyed. While it is
// borrowed it is also in "lent", and once returned in m_lstAudios; one from CreateAudio is in
// neither until its first return.
struct SoundPool : XSingleton<SoundPool> {
    AudioList all;
    AudioList lent;
    AudioList m_lstAudios; // the idle ones, the last to come back at the end
    int m_nMaxAudioObject = 6;
    Ref<SceneObject> m_root;
    TemplateRef m_pAudioPrefab;
};

SoundPool& Pool() {
    return SoundPool::Instance();
}

// A sound object may be destroyed at any time, with its parent for one.
AudioList& Living(AudioList& list) {
    std::erase_if(list, [](const Ref<AudioObject>& audio) { return !audio; });
    return list;
}

SceneObject& Root() {
    Ref<SceneObject>& root = Pool().m_root;
    // Made on first use, and again if it has been destroyed. It outlives level changes, and the
    // idle objects under it do too.
    if (!root) {
        root = &SceneObject::Create("AudioObjects");
        root->KeepAcrossLevels();
    }
    return *root;
}

bool IsUnderRoot(const AudioObject& audio) {
    const Ref<SceneObject>& root = Pool().m_root;
    // Compares the direct parent only, and does not create the root just to ask.
    return root && root == audio.Owner().Parent();
}

AudioObject* Lua_CreateAudio(std::string_view path, std::optional<bool> loop) {
    if (path.empty()) {
        Game::LogWarn("Create Audio failed path is empty");
    }
    return AudioManager::CreateAudio(path, loop.value_or(false));
}

void Lua_Play2DSound(std::string_view path, std::optional<float> delay) {
    if (AudioObject* audio = AudioManager::PlaySound(path, nullptr, delay.value_or(0))) {
        audio->SetSpatialBlend(0);
    }
}

} // namespace

VESK_LUA_MODULE(AudioManager);

void AudioManager::Bind(LuaBinding<AudioManager>& bind) {
    bind.LuaName("AudioManager");
    bind.Method("CreateAudioI", Lua_CreateAudio);
    bind.Method("DestroyAudio", DestroyAudio);
    bind.Method("SetFxVolume", SetFxVolume);
    bind.Method("EnableFx", SetEnableFx);
    bind.Method("Play2DSound", Lua_Play2DSound);
    bind.Method("Play3DSound", [] { throw Error("not implement yet"); });
    bind.Ignored("Clear");
    bind.Method("SetMaxAudioCount", [](int count) { Pool().m_nMaxAudioObject = count; });
    bind.Method("Mute", Mute);
}

void AudioManager::SetFxVolume(float volume) {
    m_fFxVolume = volume;
    for (const Ref<AudioObject>& audio : Living(Pool().m_lstAudios)) {
        audio->SetVolume(volume);
    }
}

// Sounds lent to entities keep their flag either way.
void AudioManager::Mute(bool mute) {
    for (const Ref<AudioObject>& audio : Living(Pool().all)) {
        // A sound that PlaySound started without a parent still hangs under the root and is
        // reached; one started with a parent is skipped until it comes back.
        if (IsUnderRoot(*audio) || std::ranges::count(Pool().m_lstAudios, audio) != 0) {
            audio->SetMute(mute);
        }
    }
}

std::shared_ptr<AudioClip> AudioManager::LoadAudioClip(std::string_view path) {
    return ResManager::LoadResource<AudioClip>(path);
}

AudioObject* AudioManager::PlaySound(std::string_view path, SceneObject* parent, float delay) {
    // The clip is loaded before an object is borrowed, so a missing clip takes nothing from the
    // pool. With effects off, not even the load happens.
    const std::shared_ptr<AudioClip> clip = m_bEnableFx ? LoadAudioClip(path) : nullptr;
    AudioObject* audio = clip ? GetPooledAudio() : nullptr;
    if (audio == nullptr) {
        return nullptr;
    }
    audio->SetClip(clip);
    if (parent != nullptr) {
        // Set before the change of parent, so the value is applied relative to the sound's former
        // parent; after SetParent it would be measured from the new one.
        audio->Owner().SetLocalPosition(parent->LocalPosition());
        audio->Owner().SetParent(parent);
    }
    // Needed on each play: a new object has its template's volume, and a reused one may have been
    // changed by its last user.
    audio->SetVolume(m_fFxVolume);
    audio->Play(false, delay);
    return audio;
}

AudioObject* AudioManager::CreateAudio(std::string_view path, bool loop) {
    const std::shared_ptr<AudioClip> clip = path.empty() ? nullptr : LoadAudioClip(path);
    AudioObject* audio = clip ? CreateAudioObject() : nullptr;
    if (audio == nullptr) {
        return nullptr;
    }
    // The clip is set even with effects off; only the start is left out.
    audio->SetClip(clip);
    if (m_bEnableFx) {
        audio->Play(loop, 0);
    }
    return audio;
}

void AudioManager::DestroyAudio(AudioObject* audio) {
    if (audio != nullptr) {
        // Destroy takes effect later, so until then the reference would still look alive and
        // GetPooledAudio could lend it. The other two lists lose their entry through Living once
        // the object is gone.
        std::erase(Pool().m_lstAudios, audio);
        // Else it could end its clip, and be lent again, before the frame is over.
        audio->SetEnabled(false);
        audio->Owner().Destroy();
    }
}

AudioObject* AudioManager::CreateAudioObject() {
    SceneObject& root = Root();
    TemplateRef& source = Pool().m_pAudioPrefab;
    // The template is kept after the first successful load; a failed load is tried again on the
    // next call.
    if (!source) {
        source = ResManager::LoadResource<Template>(kAudioTemplate);
    }
    if (!source) {
        Log::Error("not found default audio prefab at path {}", kAudioTemplate);
        return nullptr;
    }
    SceneObject& object = source->Instantiate(&root);
    object.SetName("audio");
    AudioObject& audio = object.Add<AudioObject>();
    Living(Pool().all).emplace_back(&audio);
    return &audio;
}

// With a maximum of 6, six objects out still pass the test and a seventh is lent; with seven out
// the caller gets none.
AudioObject* AudioManager::GetPooledAudio() {
    // One more than the maximum may be out.
    if (std::ssize(Living(Pool().lent)) > Pool().m_nMaxAudioObject) {
        return nullptr;
    }
    AudioList& idle = Living(Pool().m_lstAudios);
    AudioObject* audio = nullptr;
    if (idle.empty()) {
        audio = CreateAudioObject();
    } else {
        audio = idle.back().Get();
        idle.pop_back();
    }
    // If the creation failed, this adds an empty reference, which Living drops before the next
    // count.
    Pool().lent.emplace_back(audio);
    return audio;
}

void AudioManager::ReturnFx(AudioObject* audio) {
    if (audio == nullptr) {
        return;
    }
    std::erase(Pool().lent, audio);
    // Keeps an object from being listed twice, which would lend it to two callers at once.
    std::erase(Pool().m_lstAudios, audio);
    Pool().m_lstAudios.emplace_back(audio);
    // Takes the object away from its last parent, whose destruction would otherwise take it along.
    audio->Owner().SetParent(&Root());
}

} // namespace Vesk
