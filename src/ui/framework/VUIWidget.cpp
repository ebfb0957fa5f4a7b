/*
 * Ties an object of the interface to its Lua table and passes pointer events on to script
 * functions. ConstructUI walks a panel's tree, tells each widget its panel root and binds it;
 * DeConstructUI walks the same way to unbind. Size, depth and pivot calls go to the toolkit widget
 * in _widget, which may be absent, so they have a fallback or do nothing. Showing, dragging and,
 * if the manager's switch is on, clicking also raise the whole panel through _hroot.
 */
#include "ui/framework/VUIWidget.h"

#include "host/binding/LuaBinding.h"
#include "host/lua/LuaState.h"
#include "host/tables/Util.h"
#include "platform/physics/colliders/BoxCollider.h"
#include "platform/tween/Tween.h"
#include "platform/widgets/core/UIPanel.h"
#include "platform/widgets/core/UIWidget.h"
#include "ui/framework/VUIManager.h"
#include "ui/framework/VUIRoot.h"

namespace Vesk {
namespace {

void KeepFitted(BoxCollider& box, UIWidget* widget) {
    // Without a toolkit widget there is no size to follow, and the box keeps the one it has.
    if (widget != nullptr) {
        box.SetSize({widget->LocalSize(), 1});
        widget->SetAutoResizeCollider(true);
        widget->ResizeCollider();
    }
}

} // namespace

void VUIWidget::Describe(Fields<VUIWidget>& fields) {
    fields.Add("singleRefName", &VUIWidget::singleRefName);
    fields.Method("Show", &VUIWidget::Show);
    fields.Method("Hide", &VUIWidget::Hide);
}

VUIWidget* VUIWidget::GetWidgetFromLua(ILuaState& lua, int index) {
    return lua.To<VUIWidget*>(index);
}

// Down through the widgets below this one, parents first; an object without one ends a branch.
template <typename Visit>
void VUIWidget::ForEachWidgetBelow(Visit&& visit) {
    SceneObject::TreeWalk walk(Owner(), Search::IncludeInactive);
    while (SceneObject* each = walk.Next()) {
        // The starting object uses this very widget and needs no lookup. If a plain "Group" object
        // lies between the panel and a button, the walk stops at "Group" and the button is not
        // bound.
        if (auto* widget = each == &Owner() ? this : each->Get<VUIWidget>()) {
            visit(*widget);
        } else {
            walk.SkipChildren();
        }
    }
}

void VUIWidget::ConstructUI(VUIRoot* root) {
    // One protected call for the whole tree, when the frame loop binds a panel that has arrived.
    LuaState::Entered([this, root] {
        ForEachWidgetBelow([root](VUIWidget& widget) {
            // Set before binding, so that code run by RefLua can already reach the panel root.
            widget._hroot = root;
            widget.RefLua();
        });
    });
}

void VUIWidget::DeConstructUI() {
    ForEachWidgetBelow([](VUIWidget& widget) { widget.UnrefLua(); });
}

void VUIWidget::RefLua() {
    // Makes a repeated ConstructUI harmless: bound widgets get the new root but keep their table.
    if (IsBound()) {
        return;
    }
    // Looked up again so that binding does not depend on OnCreate having run.
    FindParts();
    // Toolkit widgets and panels inherit their layer; a plain container's collider needs it too.
    if (Owner().Layer() == HLayerMask::Default && Owner().Get<UIRect>() == nullptr) {
        Owner().SetLayer(HLayerMask::UI);
    }
    try {
        BindOwnTable();
    } catch (const Error& error) {
        // The names of the parents are added because the error alone does not tell which object in
        // the tree failed.
        throw Error("{0} info:{1}", Util::ParentObjectNames(Owner()), error.what());
    }
}

void VUIWidget::UnrefLua() {
    if (IsBound()) {
        // The registry entry is cleared while the index is still held, before the base class
        // unbinds the object.
        LuaState::Instance()->SetRegistryNil(_luaIndex.Index(), nLuaRefName);
    }
    LuaObject::UnrefLua();
}

UIWidget* VUIWidget::Widget() const {
    return _widget.Get();
}

VUIRoot* VUIWidget::PanelRoot() const {
    return _hroot.Get();
}

void VUIWidget::Show() {
    Owner().SetActive(true);
    if (_hroot) {
        _hroot->MakeTop();
    }
}

void VUIWidget::Hide() {
    // An object that carries a Tween stays active, so this call does not cut its motion short.
    // SetVisible(false) has no such exception.
    if (Owner().Get<Tween>() == nullptr) {
        Owner().SetActive(false);
    }
}

bool VUIWidget::Visible() const {
    return Owner().IsActive();
}

void VUIWidget::SetVisible(bool visible) {
    Owner().SetActive(visible);
}

int VUIWidget::GetWidth() const {
    // -1 tells a script that there is no toolkit widget, which a width of 0 would not.
    return _widget ? _widget->Width() : -1;
}

int VUIWidget::GetHeight() const {
    return _widget ? _widget->Height() : -1;
}

void VUIWidget::SetWidth(int width) {
    if (_widget) {
        _widget->SetWidth(width);
    }
}

void VUIWidget::SetHeight(int height) {
    if (_widget) {
        _widget->SetHeight(height);
    }
}

void VUIWidget::SetSize(int width, int height) {
    if (_widget) {
        _widget->SetSize(width, height);
    }
}

int VUIWidget::GetDepth() const {
    if (_widget) {
        return _widget->Depth();
    }
    // An object that is a panel rather than a widget reports the panel's depth, and one with
    // neither reports 0. SetDepth writes to a toolkit widget only.
    const auto* panel = Owner().Get<UIPanel>();
    return panel != nullptr ? panel->Depth() : 0;
}

void VUIWidget::SetDepth(int depth) {
    if (_widget) {
        _widget->SetDepth(depth);
    }
}

std::string_view VUIWidget::GetPivot() const {
    const std::string_view name = _widget ? EnumName(_widget->Pivot()) : "";
    // Center stands in both for a missing widget and for a pivot value that has no name.
    return name.empty() ? EnumName(UIPivot::Center) : name;
}

void VUIWidget::SetPivot(std::string_view name) {
    const std::optional<UIPivot> pivot = ParseEnum<UIPivot>(name);
    // An unknown name leaves the pivot as it was.
    if (pivot && _widget) {
        _widget->SetPivot(*pivot);
    }
}

void VUIWidget::SetSnap() {
    if (_widget) {
        _widget->MakePixelPerfect();
        // Snapping can change the widget's size, so the collider is matched to it again.
        _widget->ResizeCollider();
    }
}

void VUIWidget::SetBoxColliderSize(int x, int y, int z) {
    Owner().GetOrAdd<BoxCollider>().SetSize(Vector3(x, y, z));
}

void VUIWidget::EnableBoxCollider(bool enable) {
    // Only enabling creates a collider. Disabling an object that has none leaves it without one.
    if (enable) {
        KeepFitted(Owner().GetOrAdd<BoxCollider>(), Widget());
    }
    if (auto* box = Owner().Get<BoxCollider>()) {
        box->SetEnabled(enable);
    }
}

void VUIWidget::AttachBoxCollider() {
    // Adds a new collider on every call, where EnableBoxCollider takes up an existing one.
    KeepFitted(Owner().Add<BoxCollider>(), Widget());
}

void VUIWidget::OnClick() {
    // Raised before the script runs, so that a panel of the same layer opened by the handler gets
    // a higher depth and lies above this one.
    if (_hroot && VUIManager::bClickAddDepth) {
        _hroot->MakeTop();
    }
    _pfnOnClick.Call();
}

void VUIWidget::OnHover(bool isOver) {
    _pfnOnHover.Call(isOver);
}

void VUIWidget::OnSelect(bool isSelected) {
    LuaCall::Function(_pfnOnSelect).Suffix("in VUIButton").Run(isSelected);
}

void VUIWidget::OnPress(bool isPressed) {
    _pfnOnPress.Call(isPressed);
}

void VUIWidget::OnDragStart() {
    if (_hroot) {
        // Dragging raises the panel whatever bClickAddDepth says.
        _hroot->MakeTop();
    }
    // Ends the hover state for scripts, as the pointer is now dragging.
    OnHover(false);
}

void VUIWidget::FindParts() {
    _widget = Owner().Get<UIWidget>();
}

void VUIWidget::OnCreate() {
    Owner().SetTag(VUIManager::UITag);
    FindParts();
}

// So that a press never stays open. Scripts hear this whether or not there was one.
void VUIWidget::OnDisable() {
    // The qualified name calls this class's version, so an override in a derived class does not
    // run here.
    VUIWidget::OnPress(false);
}

int VUIWidget::ReadOtherKey(ILuaState& lua, std::string_view key) {
    const VUIWidget* child = GetChildWidget(key);
    // A key can name a child widget. If there is none, or it is not bound yet, no result is
    // pushed.
    return child != nullptr && child->IsBound() ? lua.Push(child) : 0;
}

} // namespace Vesk
