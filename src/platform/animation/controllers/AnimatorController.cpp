/*
 * Builds animator controllers from ".controller.json" files and tells which clip a state plays.
 * States refer to clips by index, and each controller has its own clip list in the order of its
 * graph's. An override therefore swaps entries in that list and leaves the constant graph as it
 * is. A file with a "base" entry becomes an override controller, any other a controller with a
 * graph of its own.
 */
#include "platform/animation/controllers/AnimatorController.h"

#include "platform/animation/clips/AnimationClip.h"
#include "platform/assets/Importer.h"

#include <fmt/core.h>

namespace Vesk {
namespace {

std::shared_ptr<AnimatorController> ImportOverrides(const DataNode& file,
                                                    const ImportContext& context) {
    file.AllowOnly({"base", "overrides"});
    const auto base = context.Require<AnimatorController>(file["base"]);
    auto controller = std::make_shared<AnimatorOverrideController>(*base);
    controller->SetName(context.Name());
    if (const auto overrides = file.Find("overrides")) {
        for (const auto& [name, path] : overrides->Members()) {
            if (!controller->Override(name, context.Require<AnimationClip>(path))) {
                path.Fail(fmt::format("the base plays no clip named \"{}\"", name));
            }
        }
    }
    return controller;
}

std::shared_ptr<AnimatorController> ImportController(ImportContext& context) {
    const DataNode file = context.Data();
    if (file.Find("base")) {
        return ImportOverrides(file, context);
    }
    return std::make_shared<AnimatorController>(StateGraph::Read(file, context));
}

const Importer<AnimatorOverrideController, AnimatorController>
    kControllerImporter(".controller.json", ImportController);

} // namespace

AnimatorController::AnimatorController(StateGraph graph)
    : _graph(std::make_shared<const StateGraph>(std::move(graph))), _clips(_graph->clips) {}

const std::shared_ptr<AnimationClip>&
AnimatorController::ClipOf(const StateGraph::State& state) const {
    // The method returns a reference, so a state without a clip needs an empty pointer that
    // outlives the call.
    static const std::shared_ptr<AnimationClip> none;
    return state.clip ? _clips[*state.clip] : none;
}

// The copy has its own clip list, so overriding a clip in it does not change this controller.
std::shared_ptr<AnimatorOverrideController> AnimatorOverrideController::Clone() const {
    return std::make_shared<AnimatorOverrideController>(*this);
}

bool AnimatorOverrideController::Override(std::string_view originalName,
                                          const std::shared_ptr<AnimationClip>& clip) {
    bool found = false;
    for (std::size_t i = 0; i < _clips.size(); ++i) {
        // Compares with the graph's clip, not the one now in the list, so an entry can be
        // overridden again under the same name. Every entry of that name is replaced, and a null
        // clip brings the graph's own back.
        if (_graph->clips[i]->Name() == originalName) {
            _clips[i] = clip ? clip : _graph->clips[i];
            found = true;
        }
    }
    return found;
}

} // namespace Vesk
