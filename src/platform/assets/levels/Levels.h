#pragma once

#include "platform/assets/levels/LevelLoad.h"
#include "platform/base/Signal.h"

namespace Vesk {

// Loads APP/Levels/NAME.json in place of every object that is not kept across levels. A level is
// built whole before anything is destroyed, so a bad one leaves the current level as it was.
class Levels {
public:
    // Builds the level now and switches to it at the start of the next frame. Throws when it is
    // missing or damaged.
    static void Load(std::string_view name);

    // Spreads the work over frames. The load goes on whether or not the caller holds it.
    static std::shared_ptr<LevelLoad> LoadAsync(std::string_view name);

    // As Load, but switches at once. For start-up: not for use inside a hook.
    static void LoadNow(std::string_view name);

    // As LoadNow, with the level's file open for LevelEdits.
    static void LoadForEditing(std::string_view name);

    // Empty before the first level.
    static const std::string& CurrentName();

    // Gives the name, once the new level's objects are created and enabled but not yet started.
    static Signal<const std::string&>& Loaded();

private:
    friend class LevelLoad;

    static void SwitchTo(Template& level);
};

} // namespace Vesk
