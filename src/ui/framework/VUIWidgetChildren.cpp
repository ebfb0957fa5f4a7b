/*
 * Adds, finds, moves and removes widgets in the scene tree below a widget. New children come from
 * a table of makers or from a template; either way the object is created first, then given its
 * widget, then bound by ConstructUI with the parent's panel root. A NewTree guard stands over each
 * new object until Keep, so a failure on the way leaves nothing behind. Moving a widget also
 * passes its panels and model viewers from the old root to the new one.
 */
#include "ui/framework/VUIWidget.h"

#include "platform/scene/NewTree.h"
#include "platform/widgets/core/UIPanel.h"
#include "platform/widgets/core/UITools.h"
#include "platform/widgets/sprites/UISprite.h"
#include "platform/widgets/sprites/UITexture.h"
#include "platform/widgets/text/UILabel.h"
#include "ui/framework/VUIManager.h"
#include "ui/framework/VUIRoot.h"
#include "ui/framework/panels/VUIState.h"
#include "ui/widgets/animated/tweens/AnimationWidgets.h"
#include "ui/widgets/basic/VUISprite.h"
#include "ui/widgets/basic/VUITexture.h"
#include "ui/widgets/notices/timers/VUICountDownLbl.h"

// Making, finding, moving and removing the widgets of a tree.
namespace Vesk {
namespace {

// The widgets are made whole, or not at all.
template <typename Toolkit, typename Widget>
VUIWidget& MakeImage(SceneObject& parent, std::string_view name) {
    SceneObject& object = UITools::AddWidget<Toolkit>(&parent, name).Owner();
    NewTree made(object);
    VUIWidget& widget = object.Add<Widget>();
    made.Keep();
    return widget;
}

template <typename Widget>
VUIWidget& MakeLabel(SceneObject& parent, std::string_view name) {
    UILabel& label = UITools::AddWidget<UILabel>(&parent, name);
    NewTree made(label.Owner());
    label.SetFont(VUIManager::GetDefaultFont());
    VUIWidget& widget = label.Owner().Add<Widget>();
    made.Keep();
    return widget;
}

struct ChildKind {
    std::string_view name;
    VUIWidget& (*make)(SceneObject& parent, std::string_view name);
};

// A new kind needs only a row here: AddChild searches this table by name and calls the maker.
constexpr ChildKind kChildKinds[] = {
    {"label", MakeLabel<VUILabel>},
    {"countdownlabel", MakeLabel<VUICountDownLbl>},
    {"sprite", MakeImage<UISprite, VUISprite>},
    {"anim", MakeImage<UISprite, VUIAnimation>},
    {"texture", MakeImage<UITexture, VUITexture>},
};

// A root looks after the toolkit panels and the model viewers of its widgets.
void HandOver(const SceneObject& object, VUIRoot* from, VUIRoot* to) {
    auto* panel = object.Get<UIPanel>();
    auto* widget = object.Get<VUIWidget>();
    // Only a PanelModelView counts as a viewer. An object can have a panel and a viewer at once,
    // so the two are handled separately, and either root may be null.
    VUIWidget* viewer = Cast<PanelModelView>(widget) != nullptr ? widget : nullptr;
    if (from != nullptr && panel != nullptr) {
        from->RemoveChildPanel(*panel);
    }
    if (from != nullptr && viewer != nullptr) {
        from->RemoveModelView(*viewer);
    }
    if (to != nullptr && panel != nullptr) {
        to->AddChildPanel(*panel);
    }
    if (to != nullptr && viewer != nullptr) {
        to->AddModelView(*viewer);
    }
}

} // namespace

VUIWidget* VUIWidget::GetChildWidget(std::string_view name) const {
    // An empty name or a missing child gives null without a warning.
    const SceneObject* child = name.empty() ? nullptr : Owner().FindChild(name);
    if (child == nullptr) {
        return nullptr;
    }
    auto* widget = child->Get<VUIWidget>();
    if (widget == nullptr) {
        Log::Warning("GetChildWidget failed, not have VUIWidget script attach on. {}", name);
    }
    return widget;
}

VUIWidget* VUIWidget::AddChild(std::string_view kind, std::string_view path,
                               std::string_view name) {
    const std::string_view childName = name.empty() ? path : name;
    if (kind == "prefab" || kind == "prefab2") {
        // The kind "prefab" adds a VUIWidget if the root of the template has none, while "prefab2"
        // requires one to be there.
        return AddTemplateChild(path, childName, kind == "prefab");
    }
    const auto* found = std::ranges::find(kChildKinds, kind, &ChildKind::name);
    if (found == std::end(kChildKinds)) {
        return nullptr;
    }
    VUIWidget& child = found->make(Owner(), childName);
    // The maker has already released its own guard, so a second one covers the binding.
    NewTree made(child.Owner());
    child.ConstructUI(PanelRoot());
    made.Keep();
    return &child;
}

VUIWidget* VUIWidget::AddTemplateChild(std::string_view path, std::string_view name,
                                       bool mayAddWidget) {
    const std::string fullPath = VUIManager::TemplatePath(path);
    const auto source = VUIManager::LoadResource<Template>(fullPath);
    if (!source) {
        Log::Warning("VUIWidget.AddChild Prefab Failed Name {}", fullPath);
        return nullptr;
    }
    SceneObject& object = UITools::AddChild(&Owner(), source->Root());
    NewTree made(object);
    object.SetName(name);
    VUIWidget& child =
        mayAddWidget ? object.GetOrAdd<VUIWidget>() : Require(object.Get<VUIWidget>());
    VUIState::CheckReplaceText(object);
    child.ConstructUI(PanelRoot());
    made.Keep();
    return &child;
}

void VUIWidget::RemoveChild(std::string_view name) {
    // The loop runs over a snapshot because destroying a child changes the list. Only direct
    // children are compared, and all that share the name go.
    for (SceneObject* child : Owner().Children().Snapshot()) {
        if (name.empty() || child->Name() == name) {
            child->DestroyNow();
        }
    }
}

void VUIWidget::SetSelfParent(VUIWidget& parent) {
    // A refused move throws before the scale, the roots or the binding are touched.
    if (!Owner().SetParent(&parent.Owner())) {
        throw Error("{} cannot be moved under {}", Owner().Path(), parent.Owner().Path());
    }
    // The scale is relative to the new parent, so it is reset only after the move.
    Owner().SetLocalScale(Math::kOne);
    // The old root is read before ConstructUI binds the tree to the new one. If both are the same,
    // each panel and viewer is removed and added again.
    VUIRoot* from = PanelRoot();
    VUIRoot* to = parent.PanelRoot();
    Owner().ForEachInTree([&](const SceneObject& object) { HandOver(object, from, to); });
    ConstructUI(to);
}

} // namespace Vesk
