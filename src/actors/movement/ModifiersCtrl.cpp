/*
 * Keeps a list of path steps and runs the enabled ones over a request, in order of priority.
 * Instance adds the funnel whenever it finds none, so one that is gone is replaced on the next
 * use. After the search, ApplyAll chains the steps, converting the path from the output form of
 * one to a form that the next can take.
 */
#include "actors/movement/ModifiersCtrl.h"

#include "host/Game.h"
#include "platform/render/Camera.h"
#include "platform/scene/SceneObject.h"

namespace Vesk {
namespace {

SceneObject& FunnelHolder() {
    const Game* host = Game::Instance();
    return host != nullptr ? host->Owner() : Require(Camera::Main()).Owner();
}

void ApplyAll(std::span<PathStep* const> steps, PathRequest& path) {
    PathForms available = PathForm::kAll;
    std::string_view previous = "the unprocessed path";
    for (PathStep* step : steps) {
        const PathForms form = ConvertPath(path, available, step->Input());
        if (form == PathForm::kNone) {
            Log::Info("The output of {} cannot be converted to the input of {}; rearrange the "
                      "priorities of the steps",
                      previous, step->StepName());
            // The changes made by the steps before this one stay in the path.
            return;
        }
        step->Apply(path, form);
        available = step->Output();
        previous = step->StepName();
        if (available == PathForm::kNone) {
            return;
        }
    }
}

} // namespace

ModifiersCtrl& ModifiersCtrl::Instance() {
    static ModifiersCtrl instance;
    if (!instance._funnel) {
        instance._funnel = &FunnelHolder().Add<FunnelStep>();
        instance.RegisterModifier(*instance._funnel);
    }
    return instance;
}

ModifiersCtrl::ModifiersCtrl() {
    RegisterModifier(_snapEnds);
}

void ModifiersCtrl::RegisterModifier(PathStep& mod) {
    auto* component = dynamic_cast<Component*>(&mod);
    // The flag tells a step that never was a component from one whose component is gone. Such an
    // entry stays in the list, but EnabledSteps then leaves its pointer alone.
    modifiers.push_back({&mod, component != nullptr, component});
}

std::vector<PathStep*> ModifiersCtrl::EnabledSteps() {
    std::vector<PathStep*> steps;
    for (const auto& [step, isComponent, component] : modifiers) {
        if (!isComponent || (component && component->IsEnabled())) {
            steps.push_back(step);
        }
    }
    std::ranges::stable_sort(steps, std::greater(), &PathStep::Priority);
    return steps;
}

void ModifiersCtrl::RunModifiers(ModifierPass pass, PathRequest& path) {
    const std::vector<PathStep*> steps = EnabledSteps();
    if (pass == ModifierPass::PostProcess) {
        ApplyAll(steps, path);
        return;
    }
    for (PathStep* step : steps) {
        step->PreProcess(path);
    }
}

} // namespace Vesk
