/*
 * Builds levels from their files and puts them in place of the current one. All four ways of
 * loading end in SwitchTo, and differ in when the building and the switch happen.
 */
#include "platform/assets/levels/Levels.h"

#include "platform/assets/levels/LevelEdits.h"
#include "platform/assets/levels/LevelFile.h"
#include "platform/assets/requests/WorkQueue.h"
#include "platform/scene/SceneGraph.h"
#include "platform/scene/Template.h"

namespace Vesk {
namespace {

std::string currentName;

} // namespace

void Levels::Load(std::string_view name) {
    // The capture is evaluated here, so a bad level throws to the caller and only a finished one
    // is queued.
    WorkQueue::Post([level = LevelFile(name).Build()] { SwitchTo(*level); });
}

std::shared_ptr<LevelLoad> Levels::LoadAsync(std::string_view name) {
    auto load = std::make_shared<LevelLoad>(name);
    load->ContinueWith(&LevelLoad::ReadFile);
    return load;
}

void Levels::LoadNow(std::string_view name) {
    SwitchTo(*LevelFile(name).Build());
}

void Levels::LoadForEditing(std::string_view name) {
    const std::shared_ptr<Template> level = LevelFile(name).Build();
    // Pairs the new objects with their records before the scene graph takes the level over.
    LevelEdits::Open(*level);
    SwitchTo(*level);
}

const std::string& Levels::CurrentName() {
    return currentName;
}

Signal<const std::string&>& Levels::Loaded() {
    static Signal<const std::string&> loaded;
    return loaded;
}

void Levels::SwitchTo(Template& level) {
    // Set first, so code that runs during the replacement reads the new name.
    currentName = level.Name();
    SceneGraph::ReplaceLevel(level);
    Loaded().Emit(level.Name());
}

} // namespace Vesk
