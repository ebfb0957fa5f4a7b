#pragma once

#include "host/binding/LuaObject.h"
#include "platform/widgets/events/PointerListener.h"

#include <string>

namespace Vesk {

class UIWidget;
class VUIRoot;

// The base of every widget that scripts can see. It wraps the toolkit widget on its object, if
// there is one, and has a table of its own, in which a key that is no property names a child
// widget. It is not bound when it is created, but by the ConstructUI of its panel or of whoever
// made it.
class VUIWidget : public LuaObject, public PointerListener {
public:
    static void Describe(Fields<VUIWidget>& fields);
    static void Bind(LuaBinding<VUIWidget>& bind);

    // None for anything but the table of a bound widget.
    static VUIWidget* GetWidgetFromLua(ILuaState& lua, int index);

    // Binds this widget and those below it, but not what hangs under an object without a widget.
    void ConstructUI(VUIRoot* root);
    void DeConstructUI();
    // A widget that binds children of its own does so here: tables cannot nest in ExtraRefLua.
    void RefLua() override;
    // A table that a script still holds no longer leads here.
    void UnrefLua() override;

    // None for a plain container.
    UIWidget* Widget() const;
    // None for a widget that was bound outside any panel.
    VUIRoot* PanelRoot() const;

    // Also brings its panel to the top.
    virtual void Show();
    // Does nothing while a library tween is on the object.
    virtual void Hide();
    virtual bool Visible() const;
    virtual void SetVisible(bool visible);

    // Without a toolkit widget the sizes read -1, and the setters do nothing.
    int GetWidth() const;
    int GetHeight() const;
    void SetWidth(int width);
    void SetHeight(int height);
    void SetSize(int width, int height);
    // That of the toolkit widget, else of the toolkit panel, else 0.
    int GetDepth() const;
    void SetDepth(int depth);
    // "TopLeft" to "BottomRight". Any other name is ignored.
    std::string_view GetPivot() const;
    void SetPivot(std::string_view name);
    // Takes the natural size of what it shows, and so does its box collider.
    void SetSnap();

    virtual void SetBoxColliderSize(int x, int y, int z);
    void EnableBoxCollider(bool enable);
    // Adds one, also beside another.
    void AttachBoxCollider();

    // Warns of a child that has no widget.
    VUIWidget* GetChildWidget(std::string_view name) const;
    // A new, bound child of the kind "label", "countdownlabel", "sprite", "anim" or "texture", or a
    // copy of the template at the path for "prefab" and "prefab2". Without a name it is named after
    // the path. None for another kind or a missing template.
    VUIWidget* AddChild(std::string_view kind, std::string_view path, std::string_view name = {});
    // Destroys the children of that name at once; all of them for the empty name.
    void RemoveChild(std::string_view name);
    void ClearChildren() { RemoveChild({}); }
    // Moves under that widget and into its panel, keeping the world position.
    void SetSelfParent(VUIWidget& parent);

    // The toolkit's events, which go on to the script's callbacks.
    void OnClick() override;
    void OnHover(bool isOver) override;
    void OnSelect(bool isSelected) override;
    void OnPress(bool isPressed) override;
    void OnDragStart() override;

    // The name under which its panel root maps it.
    std::string singleRefName;

protected:
    // Subclasses that override any of these call the base first.

    // Looks up the toolkit components that the widget works on. It runs at creation and again
    // before binding, since an object that has never been active is bound without being created.
    virtual void FindParts();
    void OnCreate() override;
    void OnDisable() override;

    int ReadOtherKey(ILuaState& lua, std::string_view key) override;

    Ref<UIWidget> _widget;
    Ref<VUIRoot> _hroot;
    LuaCallback _pfnOnClick;
    LuaCallback _pfnOnHover;
    LuaCallback _pfnOnSelect;
    LuaCallback _pfnOnPress;

private:
    static void BindObjectKeys(LuaBinding<VUIWidget>& bind);
    static void BindPlaceKeys(LuaBinding<VUIWidget>& bind);
    static void BindLookKeys(LuaBinding<VUIWidget>& bind);

    VUIWidget* AddTemplateChild(std::string_view path, std::string_view name, bool mayAddWidget);
    template <typename Visit>
    void ForEachWidgetBelow(Visit&& visit);
};

} // namespace Vesk
