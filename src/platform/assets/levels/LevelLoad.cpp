/*
 * Loads a level as a chain of steps on the WorkQueue: ReadFile, LoadTemplates as often as needed,
 * Build and Switch. A step posts its successor as its last act, so one that throws ends the chain,
 * and ContinueWith records the message as the failure. The posted step holds the load, which must
 * therefore belong to a shared_ptr before the first one.
 */
#include "platform/assets/levels/LevelLoad.h"

#include "platform/assets/Assets.h"
#include "platform/assets/levels/LevelFile.h"
#include "platform/assets/levels/Levels.h"
#include "platform/assets/requests/WorkQueue.h"
#include "platform/base/Clock.h"
#include "platform/math/Scalar.h"
#include "platform/scene/Template.h"

namespace Vesk {
namespace {

constexpr float kFileRead = 0.1f;
constexpr float kTemplatesLoaded = 0.8f;
constexpr float kBuilt = 0.9f;
constexpr std::int64_t kMillisecondsPerFrame = 10;

} // namespace

LevelLoad::LevelLoad(std::string_view name) : _name(name) {}

// Defined here because the unique_ptr can delete a LevelFile only where that type is complete.
LevelLoad::~LevelLoad() = default;

void LevelLoad::ContinueWith(void (LevelLoad::*step)()) {
    WorkQueue::Post([self = shared_from_this(), step] {
        try {
            std::invoke(step, *self);
        } catch (const std::exception& error) {
            self->Finish(error.what());
        }
    });
}

void LevelLoad::ReadFile() {
    _file = std::make_unique<LevelFile>(_name);
    _templatePaths = _file->TemplatePaths();
    _progress = kFileRead;
    ContinueWith(&LevelLoad::LoadTemplates);
}

void LevelLoad::LoadTemplates() {
    const std::int64_t deadline = Clock::Milliseconds() + kMillisecondsPerFrame;
    while (_templates.size() < _templatePaths.size()) {
        const std::string& path = _templatePaths[_templates.size()];
        _templates.push_back(Assets::Resolver().Resolve(path, typeid(Template)));
        const float share = static_cast<float>(_templates.size()) / _templatePaths.size();
        _progress = Math::Lerp(kFileRead, kTemplatesLoaded, share);
        // Checked after loading, so each call with work left loads at least one template, however
        // slow. With 4 of 8 loaded, progress is 0.1 + 0.7 * 0.5 = 0.45.
        if (Clock::Milliseconds() >= deadline) {
            ContinueWith(&LevelLoad::LoadTemplates);
            return;
        }
    }
    ContinueWith(&LevelLoad::Build);
}

void LevelLoad::Build() {
    _level = _file->Build();
    _file.reset();
    _templates.clear();
    _progress = kBuilt;
    ContinueWith(&LevelLoad::Switch);
}

void LevelLoad::Switch() {
    _progress = 1;
    // Comes before the switch, so handlers of Levels::Loaded already see the request as done.
    Finish();
    Levels::SwitchTo(*std::exchange(_level, nullptr));
}

} // namespace Vesk
