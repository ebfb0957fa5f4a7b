#pragma once

#include "platform/navigation/PathSteps.h"

#include <vector>

namespace Vesk {

enum class ModifierPass { PreProcess, PostProcessOriginal, PostProcess };

// The steps that every path goes through: its ends are snapped, and then it is pulled taut.
class ModifiersCtrl {
public:
    // Adds the funnel, when there is none, to the host's object or else to the main camera's.
    static ModifiersCtrl& Instance();

    ModifiersCtrl(const ModifiersCtrl&) = delete;

    // A step that is no component must outlast the list.
    void RegisterModifier(PathStep& mod);
    // Highest priority first, and equals in the order of their registration.
    void RunModifiers(ModifierPass pass, PathRequest& path);

private:
    struct Modifier {
        PathStep* step;
        bool isComponent;
        Ref<Component> component;
    };

    ModifiersCtrl();

    std::vector<PathStep*> EnabledSteps();

    SnapEndsStep _snapEnds;
    Ref<FunnelStep> _funnel;
    std::vector<Modifier> modifiers;
};

} // namespace Vesk
