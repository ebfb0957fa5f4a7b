#pragma once

#include "platform/base/EnumNames.h"
#include "ui/framework/VUIWidget.h"

#include <vector>

namespace Vesk {

class UIPanel;
class VUIState;

// The draw layers of panels. Each number is also the layer's least depth.
enum class VUILayer : int {
    Lowest = 200000,
    Bottom = 400000,
    Middle = 600000,
    Top = 800000,
    TopMost = 1000000,
};

VESK_ENUM_NAMES(VUILayer, Lowest, Bottom, Middle, Top, TopMost)

// A control that the panel's author has listed. Only scripts give the texts a meaning.
struct PanelVarDesc {
    static void Describe(Fields<PanelVarDesc>& fields);

    // Pushes a new table of the texts.
    void PushThis(ILuaState& lua) const;

    Ref<VUIWidget> component;
    std::string name;
    std::string subname;
    std::string require;
    std::string desc;
    std::string funcKey;
    std::string funcType;
    std::string funcValue;
};

// What a widget that keeps a 3D scene elsewhere inherits, so that its panel root can end that
// scene.
class PanelModelView {
public:
    virtual void Clear() = 0;
    virtual void DoDestroy() = 0;

protected:
    ~PanelModelView() = default;
};

// The widget on the top object of a panel: it shows and hides the panel as a whole, gives its
// toolkit panels their depths, and lists its mapped controls.
class VUIRoot : public VUIWidget {
public:
    static void Describe(Fields<VUIRoot>& fields);
    static void Bind(LuaBinding<VUIRoot>& bind);

    void Show() override;
    using VUIWidget::Hide;
    // With `destroy`, its state closes it.
    void Hide(bool destroy);
    // Draws it above the other panels of its layer. Panels below Middle keep their depths.
    void MakeTop();

    UIPanel* Panel() const;
    // The toolkit panels that are renumbered with its own.
    void AddChildPanel(UIPanel& panel);
    void RemoveChildPanel(const UIPanel& panel);
    // The widget is a PanelModelView, and ends with this root. Twice is harmless.
    void AddModelView(VUIWidget& pModelView);
    void RemoveModelView(const VUIWidget& pModelView);

    // For authoring: lists the widgets that have a singleRefName as the mapped controls.
    void mappingPanelControl();

protected:
    void ExtraRefLua() override;
    void OnFrame() override;
    void OnDestroy() override;

    Ref<UIPanel> _panel;

private:
    friend class VUIState;

    void Lua_SetLayer(VUILayer layer);
    void Lua_SetDelayHide(float seconds);
    void Lua_TweenShow();
    void Lua_TweenHide(ILuaState& lua);
    int Lua_GetVarAtIndex(int index, ILuaState& lua) const;
    int Lua_GetVarByName(std::string_view name, ILuaState& lua) const;

    void Renumber(int& seed);
    void DoTweenScall();
    void Finished();

    VUILayer _layer = VUILayer::Middle;
    std::vector<PanelVarDesc> _varObjs;
    std::vector<Ref<UIPanel>> _childPanel;
    std::vector<Ref<VUIWidget>> m_modelViews;
    Ref<VUIState> _stateRoot;
    // A delayed hide is running, with that many seconds left.
    bool IsReset = false;
    float delayTime = 0;
    // What to call when a hide tween ends.
    LuaRef hideIndex;
};

} // namespace Vesk
