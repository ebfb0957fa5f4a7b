#pragma once

#include "camera/display/DisplayEffectInfo.h"

#include <optional>

namespace Vesk {

// Keeps the scripts' named presets of fog and ambient light, and moves the scene between them.
class DisplayManager : public Component {
public:
    using Preset = std::shared_ptr<const DisplayEffectInfo>;

    enum class PostEffect { screenWave };

    static constexpr std::string_view kDefaultEffect = "default";

    static void Describe(Fields<DisplayManager>& fields);

    // Adds the one manager to the host's object, unless it exists.
    static DisplayManager& initialization();
    // None until the scripts' prestart has run.
    static DisplayManager* Instance() { return _instance.Get(); }

    // The presets. None for an unknown name; a missing default also logs an error.

    Preset GetEffect(std::string_view name) const;
    Preset GetDefaultEffect() const;
    void SetDefaultEffect(std::string_view name);
    // Does nothing when the name is taken.
    void AddEffect(std::string_view name, Preset preset);
    // Replaces all presets by those of the scripts' tabDisplaySettings.
    void ImportAllSettings();
    // Lua source that sets that table, less the default.
    std::string ExportAllSettings() const;

    // Switching. A request during a transition takes over from the scene as it stands, and lasts as
    // long as the old one had run. Each named request gives its name to the transition under way,
    // even one that starts nothing.

    // None until a preset has been made current or a transition has begun.
    const std::optional<std::string>& CurrentName() const { return szCurrentEffect; }
    // The scene's settings as a new preset.
    static Preset ObtianCurrentEffect();
    void SetCurrentEffect(const Preset& preset, std::string_view name);
    // From the current preset. False for an unknown name, and when it takes over.
    bool Transition(std::string_view name, float fUseTime, float fDelay);
    // From the scene as it stands. Always true.
    bool Transition(std::string_view name, const Preset& end, float fUseTime, float fDelay);
    // Between two presets, under the last name asked for.
    void Transition(Preset start, Preset end, float fUseTime, float fDelay);

    // False when there is no main camera, or post effects are off.
    bool DisplayPostProcessEffect(PostEffect effect) const;
    // Hears when an extra camera comes or goes. Nothing here depends on the camera that draws.
    void ResetMember() {}

protected:
    void OnFrame() override;

private:
    struct NamedPreset {
        std::string name;
        Preset preset;
    };

    struct Blend {
        Preset start;
        Preset end;
        float startTime;
        float seconds;
    };

    void TakeOver(std::string_view name, const Preset& end, float fDelay = 0);
    void Apply(Preset preset, std::string_view name);

    inline static Ref<DisplayManager> _instance;

    bool isSupportPostProcess = true;

    std::vector<NamedPreset> m_effects; // in the order of adding
    Preset m_pCurInfo = std::make_shared<DisplayEffectInfo>();
    std::optional<std::string> szCurrentEffect;
    std::string m_strNextEffect;
    std::optional<Blend> _blend; // waiting or running
    bool m_bInitStart = false;   // it has run its first frame
};

} // namespace Vesk
