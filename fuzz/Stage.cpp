/*
 * Runs one headless application for the whole process and lets each input play in it. Starting it
 * records the root objects present after the first step; PlayAndClear then steps three frames of
 * 0.05 seconds and destroys the roots that are not on that list, so that what one input made is
 * gone before the next.
 */
#include "Stage.h"

#include "host/Game.h"
#include "platform/assets/AppPaths.h"
#include "platform/assets/Assets.h"
#include "platform/render/Camera.h"
#include "platform/scene/SceneGraph.h"

#include <algorithm>

namespace Vesk::Fuzzing {
namespace {

namespace fs = std::filesystem;

constexpr int kFramesPerInput = 3;
constexpr Vector3 kEye{0, 1, -5};

void Populate() {
    Assets::AddRoot(fs::path(VESK_SOURCE_DIR) / "examples/village/BuiltIn");
    Game::AddToLevel();
    SceneObject& eye = SceneObject::Create("Eye");
    eye.SetPosition(kEye);
    eye.KeepAcrossLevels();
    eye.Add<Camera>();
}

AppOptions PrepareApp() {
    fs::copy(fs::path(VESK_SOURCE_DIR) / "tests/harness/app", AppPaths::Package(),
             fs::copy_options::recursive);
    return {.app = AppPaths::Package(),
            .data = AppPaths::Persistent(),
            .width = 64,
            .height = 36,
            .headless = true,
            .fixedStep = 0.05,
            .graphics = std::getenv("VESK_FUZZ_GRAPHICS") != nullptr,
            .populate = Populate};
}

} // namespace

Stage::Stage() : _application(PrepareApp()) {
    // The step comes before the list is taken, so roots made during it count as residents and are
    // kept.
    _application.Step();
    for (SceneObject& root : SceneGraph::Roots()) {
        _residents.emplace_back(&root);
    }
}

Stage& Stage::Get() {
    // Never deleted, so its destructor does not run at exit.
    static auto* stage = new Stage;
    return *stage;
}

void Stage::PlayAndClear() {
    for (int frame = 0; frame < kFramesPerInput; ++frame) {
        _application.Step();
    }
    // A snapshot, since destroying roots changes the list that is being walked.
    for (SceneObject* root : SceneGraph::Roots().Snapshot()) {
        if (std::ranges::find(_residents, root, &Ref<SceneObject>::Get) == _residents.end()) {
            root->DestroyNow();
        }
    }
    SceneGraph::EndFrame();
}

} // namespace Vesk::Fuzzing
