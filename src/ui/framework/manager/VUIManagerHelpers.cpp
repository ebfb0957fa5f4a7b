/*
 * Gives scripts a set of functions that act on a widget they pass in: parenting, cloning, tinting,
 * scaling, particles, buttons and labels. BindWidgetHelpers registers them under their script
 * names, as short lambdas or as the functions above it. Handlers that take a pointer deal with a
 * missing widget themselves, some with a warning and some silently, while those that take a
 * reference have no such branch. They keep no state of their own here; the effects land on the
 * widget's object and its components.
 */
#include "ui/framework/VUIManager.h"

#include "host/Game.h"
#include "host/binding/LuaBinding.h"
#include "platform/scene/NewTree.h"
#include "platform/widgets/core/UIAnchor.h"
#include "platform/widgets/core/UIPanel.h"
#include "platform/widgets/text/Markup.h"
#include "platform/widgets/text/UILabel.h"
#include "ui/framework/VUIRoot.h"
#include "ui/toolkit/models/UIParticle.h"
#include "ui/widgets/basic/VUIButton.h"
#include "ui/widgets/basic/VUILabel.h"
#include "world/obstacles/LuaOffFollow.h"

// The functions of the table that act on a widget which the script passes.
namespace Vesk {
namespace {

// The names that scripts use for the components that they may add, and the classes behind them.
constexpr std::pair<std::string_view, std::string_view> kAddableComponents[] = {
    {"HighlightingEffect", "HighlightingEffect"},
    {"WorldViewerCtrl", "WorldViewerCtrl"},
    {"CenterOnClick", "UICenterOnClick"},
};

// Warns when there is no widget.
bool IsGiven(const VUIWidget* widget, std::string_view warning) {
    // The traceback shows which script call passed nothing, which the warning text alone would not
    // tell.
    if (widget == nullptr) {
        Game::LogWithTraceback(Log::Level::Warning, warning);
    }
    return widget != nullptr;
}

// A widget's method as a function that does nothing without a widget.
template <void (VUIWidget::*Method)()>
void IfGiven(VUIWidget* widget) {
    if (widget != nullptr) {
        (widget->*Method)();
    }
}

// Labels keep their colours, and everything keeps its alpha.
void TintImages(const VUIWidget& widget, const Color& color) {
    for (UIWidget* image : widget.Owner().GetAllInTree<UIWidget>(Search::IncludeInactive)) {
        // A label is itself a UIWidget, so the search finds it too and it has to be skipped here.
        // For the rest only the colour changes: an image at alpha 0.4 that is tinted black ends up
        // black at alpha 0.4.
        if (image->Owner().Get<UILabel>() == nullptr) {
            image->SetColor(color.WithAlpha(image->Alpha()));
        }
    }
}

void EnableParticles(SceneObject& root, bool enabled) {
    for (UIParticle* particle : root.GetAllInTree<UIParticle>()) {
        particle->SetEnabled(enabled);
    }
}

VUIWidget* Lua_AddChildI(VUIWidget* parent, std::string_view kind, std::string_view path,
                         std::optional<std::string_view> name) {
    if (!IsGiven(parent, "AddChild failed, not find VUIWidget..")) {
        return nullptr;
    }
    return parent->AddChild(kind, path, name.value_or(""));
}

void Lua_RemoveChild(VUIWidget* parent, std::string_view name) {
    if (IsGiven(parent, "objRemoveChild failed, not find VuiWidget..")) {
        parent->RemoveChild(name);
    }
}

// The copy becomes a sibling of the original and is constructed against the same panel root. Its
// scale is set to one whatever the original's was: a widget shown at 0.5 gives a clone at 1.
// Without a name, the copy keeps the one that Instantiate gave it.
VUIWidget* Lua_CloneUI(VUIWidget* original, std::optional<std::string_view> name) {
    if (original == nullptr) {
        return nullptr;
    }
    const SceneObject& source = original->Owner();
    SceneObject& copy = source.Instantiate(source.Parent());
    NewTree made(copy);
    copy.SetLocalScale(Math::kOne);
    if (name) {
        copy.SetName(*name);
    }
    // The copied object may already carry a VUIWidget from the original, so one is added only if
    // it is missing.
    VUIWidget& clone = copy.GetOrAdd<VUIWidget>();
    clone.ConstructUI(original->PanelRoot());
    // Comes last, so that it is not reached if ConstructUI throws.
    made.Keep();
    return &clone;
}

void Lua_EnableBoxColider(VUIWidget* widget, bool enable) {
    if (widget != nullptr) {
        widget->EnableBoxCollider(enable);
    }
}

void Lua_SetScale(VUIWidget* widget, float scale) {
    if (widget != nullptr) {
        widget->Owner().SetLocalScale(Vector3(scale));
    }
}

void Lua_AddComponent(LuaObject* object, std::string_view name) {
    if (object == nullptr) {
        return;
    }
    // Only names in the table can be added. The script's name is matched and the class name is
    // looked up: "CenterOnClick" adds a UICenterOnClick. An unknown name adds nothing and ends in
    // the warning below.
    for (const auto& [scriptName, className] : kAddableComponents) {
        if (scriptName == name) {
            object->Owner().Add(Require(ComponentClass::Find(className)));
            return;
        }
    }
    Log::Warning("unhandled enum type in Lua_AddComponent type:{}", name);
}

void Lua_SetPanelDepth(VUIWidget& widget, int depth) {
    // A widget whose object has no panel of its own is left alone; no parent panel is searched
    // for.
    if (auto* panel = widget.Owner().Get<UIPanel>()) {
        panel->SetDepth(depth);
    }
}

// A button's tints never touch the alpha, so this holds while it is hovered over or pressed too.
void Lua_UIButtonVisible(VUIWidget* widget, float alpha) {
    if (widget == nullptr) {
        Log::Info("Lua_UIButtonVisible can't find VUIWidget");
    } else if (widget->Widget() != nullptr) {
        // Only the alpha changes, so an invisible button's object stays active.
        widget->Widget()->SetAlpha(alpha);
    }
}

void Lua_UITargetFollow(VUIWidget* follower, VUIWidget* target) {
    if (follower == nullptr) {
        Log::Error("Lua_UITargetFollow: from is null");
    } else if (target == nullptr) {
        Log::Error("Lua_UITargetFollow:target is null");
    } else {
        // One follow component serves the object: a second call gives the existing one a new
        // target instead of adding another.
        follower->Owner().GetOrAdd<LuaOffFollow>().SetTarget(&target->Owner());
    }
}

void Lua_UIEnableParticle(VUIWidget* widget, bool enabled) {
    if (widget == nullptr) {
        Log::Warning("Lua_UIEnableParticle: from is null");
    } else {
        EnableParticles(widget->Owner(), enabled);
    }
}

void Lua_SetRootVisible(VUIRoot* root, bool visible) {
    if (IsGiven(root, "Lua_SetRootVisible call failed VUIRoot excepted!")) {
        // The root is hidden through its panel's alpha and its object stays active. The particles
        // below it are switched separately.
        Require(root->Panel()).SetAlpha(visible ? 1 : 0);
        EnableParticles(root->Owner(), visible);
    }
}

void Lua_RunAnchor(VUIWidget* widget) {
    if (!IsGiven(widget, "RanAnchor failed, not find VuiWidget..")) {
        return;
    }
    if (auto* anchor = widget->Owner().Get<UIAnchor>()) {
        anchor->SetEnabled(true);
    }
}

void Lua_LabelChangeNum(VUILabel* label, double target) {
    if (label != nullptr) {
        label->RollTo(target);
    }
}

void Lua_Btn_SetEnabled(VUIButton* button, bool enabled, std::optional<float> delay,
                        std::optional<bool> showCountdown) {
    if (button == nullptr) {
        Log::Warning("Btn_SetEnabled failed, not find VuiWidget..");
    } else {
        // A script may leave out the last two arguments: Btn_SetEnabled(button, false) becomes
        // SetEnable(false, 0, true), at once and with the countdown flag on.
        button->SetEnable(enabled, delay.value_or(0), showCountdown.value_or(true));
    }
}

} // namespace

void VUIManager::BindWidgetHelpers(LuaBinding<VUIManager>& bind) {
    bind.Method("SetParent", [](VUIWidget& child, VUIWidget& to) { child.SetSelfParent(to); });
    // The root is read when the script calls, not when the function is bound.
    bind.Method("SetParent_UIRoot", [](VUIWidget& child) { child.Owner().SetParent(&*_uiRoot); });
    bind.Method("AddChildI", Lua_AddChildI);
    bind.Method("RemoveChild", Lua_RemoveChild);
    bind.Method("ClearChildren", IfGiven<&VUIWidget::ClearChildren>);
    bind.Method("CloneUI", Lua_CloneUI);
    bind.Method("EnableBoxColider", Lua_EnableBoxColider);
    bind.Method("SetSnap", IfGiven<&VUIWidget::SetSnap>);
    bind.Method("SetScale", Lua_SetScale);
    bind.Method("FixedGray", [](VUIWidget& widget) { TintImages(widget, Color::kBlack); });
    // Paints white; it does not bring back the colours that the images had before FixedGray.
    bind.Method("ResetColor", [](VUIWidget& widget) { TintImages(widget, Color::kWhite); });
    bind.Method("AddComponent", Lua_AddComponent);
    bind.Method("GetPivot", [](VUIWidget* widget) {
        // Without a widget the result is an empty optional, which keeps it apart from a real
        // pivot.
        return widget != nullptr ? std::optional(widget->GetPivot()) : std::nullopt;
    });
    bind.Method("SetPanelDepth", Lua_SetPanelDepth);
    bind.Method("StripSymbols", Markup::Strip);
    bind.Method("UIButtonVisible", Lua_UIButtonVisible);
    bind.Method("UITargetFollow", Lua_UITargetFollow);
    bind.Method("UIEnableParticle", Lua_UIEnableParticle);
    bind.Method("SetRootVisible", Lua_SetRootVisible);
    bind.Method("RunAnchor", Lua_RunAnchor);
    bind.Method("LabelChangeNum", Lua_LabelChangeNum);
    bind.Method("Btn_SetEnabled", Lua_Btn_SetEnabled);
}

} // namespace Vesk
