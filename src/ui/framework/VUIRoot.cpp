/*
 * Shows, hides and stacks whole panels, and gives scripts access to their listed controls. Binding
 * fills _panel and _childPanel; until then MakeTop has nothing to number and returns. Depths come
 * from one growing counter for each of the three upper layers, shared by all panels, so raising a
 * panel means giving it and its child panels the next free numbers. Delayed hiding is counted down
 * in OnFrame, while a hide tween ends in Finished, which calls the script's function. Destroying a
 * panel also ends the model views that were registered with it.
 */
#include "ui/framework/VUIRoot.h"

#include "host/binding/LuaBinding.h"
#include "platform/base/Clock.h"
#include "platform/widgets/core/UIAnchor.h"
#include "platform/widgets/core/UIPanel.h"
#include "platform/widgets/tweens/ValueTweens.h"
#include "ui/framework/VUIManager.h"
#include "ui/framework/panels/UIAnimatTools.h"
#include "ui/framework/panels/VUIState.h"

#include <set>

namespace Vesk {
namespace {

constexpr float kShowDelay = 0.15f;

// The last depth handed out in each layer.
int _middleLayerSeed = static_cast<int>(VUILayer::Middle) + 1;
// Numbers are raised before use, so the first Top panel gets 800002. The counters only grow, and a
// layer's numbers must stay below the base of the next layer, 200000 higher.
int _topLayerSeed = static_cast<int>(VUILayer::Top) + 1;
int _topMostLayerSeed = static_cast<int>(VUILayer::TopMost) + 1;
// The depth of the root that was made top last.
std::optional<int> _recordMiddleUIMaxDepth;
// Empty until a panel of the layer has been raised, so the first one is always renumbered.
std::optional<int> _recordTopUIMaxDepth;

template <typename T>
void AddOnce(std::vector<Ref<T>>& list, T& entry) {
    // Empty references go first, so the list does not fill up with entries whose objects are gone.
    std::erase(list, Ref<T>());
    if (std::ranges::find(list, Ref<T>(&entry)) == list.end()) {
        list.emplace_back(&entry);
    }
}

UITween* StartHideTween(SceneObject& object, int style) {
    switch (style) {
    case 1:
        return &UIAnimatTools::TweenHide(object);
    case 2:
        return &UIAnimatTools::TweenHide2(object);
    case 3:
        return &UIAnimatTools::TweenHide3(object);
    default:
        // For an unknown style no tween starts, and the caller then keeps no function to call.
        return nullptr;
    }
}

int PushVar(ILuaState& lua, const PanelVarDesc& var) {
    lua.Push(var.component);
    var.PushThis(lua);
    // Two results for the script: the widget, then the table of its texts.
    return 2;
}

// Depth first. Fails at a name that it meets for the second time.
bool CollectControls(const SceneObject& parent, std::set<std::string>& names,
                     std::vector<PanelVarDesc>& controls) {
    for (SceneObject& child : parent.Children()) {
        auto* widget = child.Get<VUIWidget>();
        if (widget == nullptr) {
            // An object without a widget ends its branch: named widgets beneath it are not listed.
            continue;
        }
        if (const std::string& name = widget->singleRefName; !name.empty()) {
            // The set is shared by the whole walk, so a name must be unique in the panel, not just
            // among siblings.
            if (!names.insert(name).second) {
                Log::Error("the pannel control has same singleRefName {} {}", child.Name(), name);
                return false;
            }
            PanelVarDesc& control = controls.emplace_back();
            control.component = widget;
            control.name = name;
        }
        if (!CollectControls(child, names, controls)) {
            return false;
        }
    }
    return true;
}

// One table serves both the stored fields and the Lua table, so a key changed here changes for
// both.
constexpr std::pair<std::string_view, std::string PanelVarDesc::*> kVarTexts[] = {
    {"name", &PanelVarDesc::name},           {"subname", &PanelVarDesc::subname},
    {"require", &PanelVarDesc::require},     {"desc", &PanelVarDesc::desc},
    {"funcKey", &PanelVarDesc::funcKey},     {"funcType", &PanelVarDesc::funcType},
    {"funcValue", &PanelVarDesc::funcValue},
};

} // namespace

void PanelVarDesc::Describe(Fields<PanelVarDesc>& fields) {
    fields.Add("component", &PanelVarDesc::component);
    for (const auto& [key, text] : kVarTexts) {
        fields.Add(key, text);
    }
}

void PanelVarDesc::PushThis(ILuaState& lua) const {
    lua.NewTable();
    for (const auto& [key, text] : kVarTexts) {
        lua.Put(key, this->*text);
    }
}

VESK_LUA_COMPONENT(VUIRoot, VUIWidget);

void VUIRoot::Describe(Fields<VUIRoot>& fields) {
    fields.Add("layer", &VUIRoot::_layer);
    fields.Add("varObjs", &VUIRoot::_varObjs);
    fields.Method("DoTweenScall", &VUIRoot::DoTweenScall);
    fields.Method("mappingPanelControl", &VUIRoot::mappingPanelControl);
}

void VUIRoot::Bind(LuaBinding<VUIRoot>& bind) {
    bind.Method("SetLayer", &VUIRoot::Lua_SetLayer);
    bind.Method("GetLayer", [](VUIRoot& self) { return self._layer; });
    bind.Method("SetDelayHide", &VUIRoot::Lua_SetDelayHide);
    bind.Method("TweenShow", &VUIRoot::Lua_TweenShow);
    bind.Method("TweenHide", &VUIRoot::Lua_TweenHide);
    // The function kept for a hide tween must not outlive the binding.
    bind.ReleaseOnUnbind(&VUIRoot::hideIndex);
    bind.Method("GetVarAtIndex", &VUIRoot::Lua_GetVarAtIndex);
    bind.Method("GetVarByName", &VUIRoot::Lua_GetVarByName);
    bind.Method("GetVarCount", [](VUIRoot& self) { return self._varObjs.size(); });
    bind.Read("alpha", [](VUIRoot& self) {
        return self._panel ? std::optional(self._panel->Alpha()) : std::nullopt;
    });
    bind.Write("alpha", [](VUIRoot& self, float alpha) {
        if (self._panel) {
            self._panel->SetAlpha(alpha);
        }
    });
    bind.Read("depth", [](VUIRoot& self) {
        return self._panel ? std::optional(self._panel->Depth()) : std::nullopt;
    });
    bind.Write("depth", [](VUIRoot& self, int depth) {
        if (self._panel) {
            self._panel->SetDepth(depth);
        }
    });
}

void VUIRoot::Show() {
    Owner().SetActive(true);
    MakeTop();
    // Only Middle panels enter the current state's list of open panels; Hide takes them off by the
    // same test.
    if (_layer == VUILayer::Middle) {
        VUIManager::PushPanel(*this);
    }
}

void VUIRoot::Hide(bool destroy) {
    Owner().SetActive(false);
    if (_layer == VUILayer::Middle) {
        VUIManager::PopPanel(*this);
    }
    // Marking leaves the object in place until the state closes it. A panel without a state is
    // only hidden.
    if (destroy && _stateRoot) {
        _stateRoot->MarkDestroy(*this);
    }
}

void VUIRoot::MakeTop() {
    if (!_panel) {
        return;
    }
    const int depth = _panel->Depth();
    // TopMost has no record of its own and compares with the last number handed out. A lone panel
    // that was raised last is left as it is; one with child panels never holds the last number
    // itself and is renumbered each time.
    if (_layer == VUILayer::TopMost && depth != _topMostLayerSeed) {
        Renumber(_topMostLayerSeed);
    } else if (_layer == VUILayer::Top && depth != _recordTopUIMaxDepth) {
        Renumber(_topLayerSeed);
        // The record is the panel's own depth, not the seed. If the seed is 800001 and the panel
        // has two child panels, they take 800002 to 800004 and 800002 is recorded; a second call
        // finds that depth and changes nothing.
        _recordTopUIMaxDepth = _panel->Depth();
    } else if (_layer == VUILayer::Middle && depth != _recordMiddleUIMaxDepth) {
        Renumber(_middleLayerSeed);
        _recordMiddleUIMaxDepth = _panel->Depth();
    }
}

void VUIRoot::Renumber(int& seed) {
    // The panel's own depth is the lowest of its group, so its child panels draw over it. Their
    // order in the list decides their order on screen, and an empty entry uses up no number.
    _panel->SetDepth(++seed);
    for (const Ref<UIPanel>& panel : _childPanel) {
        if (panel) {
            panel->SetDepth(++seed);
        }
    }
}

UIPanel* VUIRoot::Panel() const {
    return _panel.Get();
}

void VUIRoot::AddChildPanel(UIPanel& panel) {
    AddOnce(_childPanel, panel);
}

void VUIRoot::RemoveChildPanel(const UIPanel& panel) {
    std::erase(_childPanel, &panel);
}

void VUIRoot::AddModelView(VUIWidget& pModelView) {
    AddOnce(m_modelViews, pModelView);
}

void VUIRoot::RemoveModelView(const VUIWidget& pModelView) {
    std::erase(m_modelViews, &pModelView);
}

void VUIRoot::mappingPanelControl() {
    Log::Info("mapping panel control start ! -- Ready");
    std::set<std::string> names;
    std::vector<PanelVarDesc> controls;
    // The list is replaced only after a complete walk; a duplicate name leaves the old one
    // untouched. New entries hold just the widget and its name, so the other texts of earlier
    // entries are lost.
    if (CollectControls(Owner(), names, controls)) {
        _varObjs = std::move(controls);
        Log::Info("mapping panel control finish ! -- Success");
    } else {
        Log::Error("mapping panel control finish ! -- Failed");
    }
}

void VUIRoot::ExtraRefLua() {
    _panel = Owner().Get<UIPanel>();
    // Placed at once as well, so that the panel shows in place from its first frame.
    for (UIAnchor* anchor : Owner().GetAllInTree<UIAnchor>(Search::IncludeInactive)) {
        anchor->SetRunOnlyOnce(true);
        anchor->Place();
    }
    // Rebuilt from the tree, with inactive panels included, since those need a fitting depth once
    // they are shown. The root's own panel is left out because Renumber handles it separately.
    _childPanel.clear();
    for (UIPanel* panel : Owner().GetAllInTree<UIPanel>(Search::IncludeInactive)) {
        if (&panel->Owner() != &Owner()) {
            _childPanel.emplace_back(panel);
        }
    }
    VUIWidget::ExtraRefLua();
}

void VUIRoot::OnFrame() {
    if (!IsReset) {
        return;
    }
    delayTime -= Clock::Delta();
    // With 0.1 seconds to wait and frames of 0.04, the rest goes 0.06, 0.02, -0.02, and the panel
    // hides in the third frame. It is hidden, not destroyed.
    if (delayTime <= 0) {
        IsReset = false;
        Hide(false);
    }
}

void VUIRoot::OnDestroy() {
    // The list is emptied before the walk, so a view that calls RemoveModelView while it ends does
    // not change the list being walked.
    for (const Ref<VUIWidget>& widget : std::exchange(m_modelViews, {})) {
        if (auto* viewer = Cast<PanelModelView>(widget.Get())) {
            widget->Owner().Destroy();
            viewer->Clear();
            viewer->DoDestroy();
        }
    }
    VUIWidget::OnDestroy();
}

void VUIRoot::Lua_SetLayer(VUILayer layer) {
    _layer = layer;
    if (_panel) {
        // Back to the layer's base first, so that the depth cannot match a record and MakeTop
        // hands out a new one. Lowest and Bottom panels stay at the base.
        _panel->SetDepth(static_cast<int>(layer));
    }
    MakeTop();
}

void VUIRoot::Lua_SetDelayHide(float seconds) {
    // A further call while one is running starts the time over.
    delayTime = seconds;
    IsReset = true;
}

void VUIRoot::Lua_TweenShow() {
    _panel->SetAlpha(0);
    // The panel stays transparent until then. The name must match the one registered in Describe.
    CallLater("DoTweenScall", kShowDelay);
}

void VUIRoot::DoTweenScall() {
    _panel->SetAlpha(1);
    UIAnimatTools::TweenShow(Owner());
}

// Takes (function) or (style, function).
void VUIRoot::Lua_TweenHide(ILuaState& lua) {
    // A function left from an earlier call is dropped first, even if no new tween starts.
    hideIndex.Release();
    const auto style = lua.To<std::optional<int>>(kFirstArgument);
    const int function = style ? kFirstArgument + 1 : kFirstArgument;
    // A style without a function does nothing at all. A lone function uses style 1.
    if (style && !lua.IsFunction(function)) {
        return;
    }
    if (UITween* tween = StartHideTween(Owner(), style.value_or(1))) {
        hideIndex = LuaRef(lua, function);
        tween->onFinished.Add(*this, &VUIRoot::Finished);
    }
}

void VUIRoot::Finished() {
    // The function may have been released while the tween was still running.
    if (!hideIndex) {
        return;
    }
    // The next TweenShow would replay the shrinking.
    if (auto* shrink = Owner().Get<ScaleTween>()) {
        shrink->Destroy();
    }
    LuaCall::Function(hideIndex).Run();
}

int VUIRoot::Lua_GetVarAtIndex(int index, ILuaState& lua) const {
    // Indexes count from 0, unlike Lua's own lists: with three controls, 0 to 2 are valid. A bad
    // index or a lost widget gives the script no results.
    const bool exists = index >= 0 && index < std::ssize(_varObjs) && _varObjs[index].component;
    return exists ? PushVar(lua, _varObjs[index]) : 0;
}

int VUIRoot::Lua_GetVarByName(std::string_view name, ILuaState& lua) const {
    // The first entry of that name wins. An unknown name is passed over quietly, while a listed
    // control whose widget is gone is logged.
    const auto found = std::ranges::find(_varObjs, name, &PanelVarDesc::name);
    if (found == _varObjs.end()) {
        return 0;
    }
    if (!found->component) {
        Log::Error("VUIRoot GetVarByName failed, VUIWidget in missing. {}", name);
        return 0;
    }
    return PushVar(lua, *found);
}

} // namespace Vesk
