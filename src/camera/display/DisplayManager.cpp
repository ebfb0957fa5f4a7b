/*
 * Keeps the presets by name and brings the scene's fog and ambient light from one to another.
 * ImportAllSettings fills the list from Lua; a request then either applies a preset at once or
 * stores a blend, which OnFrame advances and finally applies. The flag m_bInitStart is set only
 * while a blend is stored, and TakeOver relies on that when it reads the blend's start time.
 * Presets are shared pointers, so a blend or the current preset outlives its entry in the list.
 */
#include "camera/display/DisplayManager.h"

#include "effects/screen/ScreenWaterWaveEffect.h"
#include "host/Game.h"
#include "host/lua/LuaRef.h"
#include "platform/base/Clock.h"
#include "platform/render/Camera.h"
#include "platform/scene/Declare.h"

namespace Vesk {
namespace {

// What cannot be blended takes the end's value at once, or waits for the last frame.
void ShowBetween(const RSettingsInfo& start, const RSettingsInfo& end, float t) {
    RenderSettings& scene = RenderSettings::Current();
    scene.fog = end.fog;
    // When the end has no fog, only the switch changes now. The ambient light and the other values
    // follow in one step, when OnFrame applies the end.
    if (!end.fog) {
        return;
    }
    scene.fogColor = Math::Lerp(start.fogColor, end.fogColor, t);
    scene.ambientLight = Math::Lerp(start.ambientLight, end.ambientLight, t);
    // With different modes the density jumps to the end's value, and the two distances stay as
    // they are until the end is applied.
    if (start.fogMode != end.fogMode) {
        scene.fogMode = end.fogMode;
        scene.fogDensity = end.fogDensity;
        return;
    }
    // From 0.02 to 0.06, a t of 0.25 gives a density of 0.03.
    scene.fogDensity = Math::Lerp(start.fogDensity, end.fogDensity, t);
    scene.fogStartDistance = Math::Lerp(start.fogStartDistance, end.fogStartDistance, t);
    scene.fogEndDistance = Math::Lerp(start.fogEndDistance, end.fogEndDistance, t);
}

} // namespace

VESK_COMPONENT(DisplayManager, Component);

void DisplayManager::Describe(Fields<DisplayManager>& fields) {
    fields.Add("isSupportPostProcess", &DisplayManager::isSupportPostProcess);
}

DisplayManager& DisplayManager::initialization() {
    if (!_instance) {
        _instance = &Game::Host().Owner().GetOrAdd<DisplayManager>();
    }
    return *_instance;
}

DisplayManager::Preset DisplayManager::GetEffect(std::string_view name) const {
    // AddEffect refuses a taken name, so there is at most one match.
    const auto found = std::ranges::find(m_effects, name, &NamedPreset::name);
    return found != m_effects.end() ? found->preset : nullptr;
}

DisplayManager::Preset DisplayManager::GetDefaultEffect() const {
    Preset preset = GetEffect(kDefaultEffect);
    if (!preset) {
        Log::Error("DisplayManager can't find default effectInfo....");
    }
    return preset;
}

void DisplayManager::SetDefaultEffect(std::string_view name) {
    // Fetched before the erase: the pointer keeps the preset alive even when the name given is the
    // default's own.
    Preset preset = GetEffect(name);
    if (!preset) {
        Log::Warning("DisplayManager SetDefaultEffect can't find effect name:{}", name);
        return;
    }
    // The old default must go first, or AddEffect would find the name taken and do nothing.
    // Afterwards the preset stands in the list under both names.
    std::erase_if(m_effects, [](const NamedPreset& each) { return each.name == kDefaultEffect; });
    AddEffect(kDefaultEffect, std::move(preset));
}

void DisplayManager::AddEffect(std::string_view name, Preset preset) {
    // Null presets are refused too, so a null result of GetEffect can only mean an unknown name.
    if (preset && !GetEffect(name)) {
        m_effects.push_back({std::string(name), std::move(preset)});
    }
}

void DisplayManager::ImportAllSettings() {
    // The list is emptied before the table is looked up, so without the table there are no presets
    // at all.
    m_effects.clear();
    ILuaState& lua = Require(Game::LuaApi());
    const LuaStackGuard guard(lua);
    lua.GetGlobal("tabDisplaySettings");
    if (!lua.IsTable(-1)) {
        Log::Warning("can't find global _G.tabDisplaySettings  .....");
        return;
    }
    lua.ForEachPair(-1, [&] {
        const std::string name(lua.ToText(-2));
        const auto preset = std::make_shared<DisplayEffectInfo>();
        // One malformed preset must not cost the others. The import runs in a frame of its own,
        // to which the preset is handed.
        const LuaRef table(lua, -1);
        Contain([&] {
            const LuaStackGuard inner(lua);
            table.PushThis(lua);
            preset->ImportEffectInfo(lua, lua.GetTop());
        });
        // This runs after a failed import as well; the preset then holds what it had taken up to
        // the failure, and defaults for the rest.
        AddEffect(name, preset);
    });
}

std::string DisplayManager::ExportAllSettings() const {
    std::string text = "_G.tabDisplaySettings = {";
    for (const auto& [name, preset] : m_effects) {
        if (name != kDefaultEffect) {
            text += "\n" + preset->ExportEffectInfo(name);
        }
    }
    return text + "\n}";
}

DisplayManager::Preset DisplayManager::ObtianCurrentEffect() {
    const auto preset = std::make_shared<DisplayEffectInfo>();
    // Only the fog and ambient light are captured; the main light keeps its defaults.
    preset->GenerateEnvInfo();
    return preset;
}

void DisplayManager::SetCurrentEffect(const Preset& preset, std::string_view name) {
    if (!preset) {
        return;
    }
    // Once a blend has run its first frame, the preset is not applied directly but becomes the
    // goal of a new blend.
    if (m_bInitStart) {
        TakeOver(name, preset);
    } else {
        Apply(preset, name);
    }
}

bool DisplayManager::Transition(std::string_view name, float fUseTime, float fDelay) {
    m_strNextEffect = name;
    const Preset end = GetEffect(name);
    if (!end) {
        Log::Warning("not found env effect by name {}", name);
        return false;
    }
    if (m_bInitStart) {
        TakeOver(name, end);
        return false;
    }
    if (fUseTime > 0) {
        // This starts from the preset last applied, whereas the overload that is given its end
        // preset captures the scene first.
        Transition(m_pCurInfo, end, fUseTime, fDelay);
    }
    return true;
}

bool DisplayManager::Transition(std::string_view name, const Preset& end, float fUseTime,
                                float fDelay) {
    m_strNextEffect = name;
    if (!end) {
        // One under way goes on to its own end, and takes the new name on its next frame.
        m_bInitStart = false;
    } else if (m_bInitStart) {
        TakeOver(name, end, fDelay);
    } else if (fUseTime > 0) {
        Transition(ObtianCurrentEffect(), end, fUseTime, fDelay);
    }
    return true;
}

void DisplayManager::Transition(Preset start, Preset end, float fUseTime, float fDelay) {
    if (start && end && fUseTime > 0) {
        // At time 100 a delay of 2 starts the blend at 102, and a delay that is not finite counts
        // as 0. A negative delay starts it part way: -1 with a length of 4 gives t = 0.25 at time
        // 100.
        const float startTime = Clock::Time() + (Math::IsFinite(fDelay) ? fDelay : 0);
        _blend = Blend{std::move(start), std::move(end), startTime, fUseTime};
    }
}

bool DisplayManager::DisplayPostProcessEffect(PostEffect effect) const {
    const Camera* camera = Game::GetMainCamera();
    if (!isSupportPostProcess || camera == nullptr) {
        return false;
    }
    // A camera without the wave component shows nothing, yet the result is still true.
    auto* wave = camera->Owner().Get<ScreenWaterWaveEffect>();
    if (effect == PostEffect::screenWave && wave != nullptr) {
        wave->Display();
    }
    return true;
}

void DisplayManager::OnFrame() {
    if (!_blend || Clock::Time() < _blend->startTime) {
        return;
    }
    // The name becomes current on the blend's first frame, not at its end. Later frames find the
    // flag set and leave the name alone.
    if (!std::exchange(m_bInitStart, true)) {
        szCurrentEffect = m_strNextEffect;
    }
    // A blend of 4 seconds that started at 102 has t = 0.25 at 103.
    const float t = (Clock::Time() - _blend->startTime) / _blend->seconds;
    if (t < 1) {
        ShowBetween(_blend->start->renderSettingsInfo(), _blend->end->renderSettingsInfo(), t);
        return;
    }
    // Applying the end itself makes every setting exact, including those ShowBetween left out. The
    // exchanged string is a temporary that lives until the call returns, so the view passed to
    // Apply stays valid.
    Apply(_blend->end, std::exchange(m_strNextEffect, {}));
    m_bInitStart = false;
    _blend.reset();
}

void DisplayManager::TakeOver(std::string_view name, const Preset& end, float fDelay) {
    // The time already run becomes the new length: a blend started at 10 and taken over at 11.5 is
    // followed by one of 1.5 seconds. The caller's end must not be a reference into the blend,
    // which is reset before the end is used.
    const float elapsed = Clock::Time() - _blend->startTime;
    // Cleared before Transition is called, which would otherwise come back here and read a blend
    // that no longer exists.
    m_bInitStart = false;
    _blend.reset();
    if (elapsed > 0) {
        Transition(name, end, elapsed, fDelay);
    } else {
        // With no time run there is no length for a new blend, so the end is applied at once.
        Apply(end, name);
    }
}

void DisplayManager::Apply(Preset preset, std::string_view name) {
    // The preset must not be null, which the callers check. It also becomes the start of the next
    // transition by name.
    m_pCurInfo = std::move(preset);
    m_pCurInfo->RevertEnvInfo();
    szCurrentEffect = std::string(name);
}

} // namespace Vesk
