/*
 * Defines the keys and methods through which Lua reads and changes a widget. Bind registers them
 * in three groups, and the small functions above it do the conversions that a plain getter or
 * setter cannot. Some keys act on the scene object, such as its name and position, and others on
 * the widget or its toolkit widget. A size or colour that is written as something other than a
 * table logs a warning and changes nothing.
 */
#include "ui/framework/VUIWidget.h"

#include "host/binding/LuaBinding.h"
#include "platform/physics/colliders/Collider.h"
#include "platform/widgets/core/UIPanel.h"
#include "platform/widgets/core/UIWidget.h"

// What scripts see of every widget.
namespace Vesk {
namespace {

constexpr int kAxisX = 0;
constexpr int kAxisY = 1;

template <int Axis>
int ReadCoordinate(SceneObject& object) {
    // Adding a half before the floor rounds to the nearest integer, with halves going up: 2.5
    // reads 3 and -2.5 reads -2.
    return Math::FloorToInt(object.LocalPosition()[Axis] + 0.5);
}

template <int Axis>
void WriteCoordinate(SceneObject& object, int value) {
    Vector3 position = object.LocalPosition();
    position[Axis] = static_cast<float>(value);
    object.SetLocalPosition(position);
}

// A key of the toolkit widget, which reads nil and ignores writes on a plain container.
template <typename Value, typename Getter, typename Setter>
void ToolkitProperty(LuaBinding<VUIWidget>& bind, std::string_view key, Getter, Setter) {
    // Getter and Setter count only as types: the lambdas passed capture nothing, so each is built
    // anew here and the bound function needs no captures either.
    bind.Read(key, [](VUIWidget& self) {
        return self.Widget() ? std::optional<Value>(Getter()(*self.Widget())) : std::nullopt;
    });
    bind.Write(key, [](VUIWidget& self, Value value) {
        if (UIWidget* widget = self.Widget()) {
            Setter()(*widget, value);
        }
    });
}

VUIWidget* ReadParent(SceneObject& object) {
    if (object.Parent() == nullptr) {
        return nullptr;
    }
    auto* parent = object.Parent()->Get<VUIWidget>();
    if (parent == nullptr) {
        Log::Warning("VUIWidget Get Parent Failed Because not have VUIWidget Script Attach On It.");
    }
    return parent;
}

void WriteParent(VUIWidget& self, VUIWidget* parent) {
    // A null parent leaves the widget where it is rather than making it a root.
    if (parent != nullptr) {
        self.SetSelfParent(*parent);
    }
}

bool ReadColliderEnabled(SceneObject& object) {
    const auto* collider = object.Get<Collider>();
    return collider != nullptr && collider->IsEnabled();
}

void WriteColliderEnabled(SceneObject& object, bool enabled) {
    if (auto* collider = object.Get<Collider>()) {
        collider->SetEnabled(enabled);
    }
}

int ReadSize(VUIWidget& self, ILuaState& lua) {
    // The table is a new copy on each read, so a script that changes a field in it must write it
    // back to size to resize the widget.
    lua.NewTable();
    lua.Put("width", self.GetWidth());
    lua.Put("height", self.GetHeight());
    return 1;
}

void WriteSize(VUIWidget& self, ILuaState& lua) {
    if (!lua.IsTable(kWrittenValue)) {
        Log::Warning("VUIWidget set size attribute parm table excepted.");
        return;
    }
    self.SetWidth(lua.Field<int>(kWrittenValue, "width"));
    self.SetHeight(lua.Field<int>(kWrittenValue, "height"));
}

void WriteScale(SceneObject& object, ILuaState& lua) {
    // A vector wins over a number, and a number scales all axes alike: 1.5 gives (1.5, 1.5, 1.5).
    // A value that is neither gives a scale of zero.
    const float uniform = lua.To<std::optional<float>>(kWrittenValue).value_or(0);
    object.SetLocalScale(lua.To<std::optional<Vector3>>(kWrittenValue).value_or(Vector3(uniform)));
}

std::optional<Color> ReadColor(VUIWidget& self) {
    return self.Widget() ? std::optional(self.Widget()->GetColor()) : std::nullopt;
}

void WriteColor(VUIWidget& self, std::optional<Color> color, ILuaState& lua) {
    if (!color) {
        Log::Warning("VUIWidget set color attribute parm table excepted.");
        return;
    }
    // The converted colour no longer tells whether the table had an alpha, so the field is looked
    // up again. Without it the widget keeps its own: writing only r, g and b to a widget at alpha
    // 0.5 leaves it at 0.5.
    lua.GetField(kWrittenValue, "a");
    if (UIWidget* widget = self.Widget()) {
        widget->SetColor(lua.IsNil(-1) ? color->WithAlpha(widget->Alpha()) : *color);
    }
}

int ReadPanelDepth(VUIWidget& self) {
    const UIPanel* panel = self.Widget() ? self.Widget()->Panel() : nullptr;
    return panel != nullptr ? panel->Depth() : 0;
}

} // namespace

VESK_LUA_COMPONENT(VUIWidget, LuaObject);

// Scripts rely on the odd spellings among these keys.
void VUIWidget::Bind(LuaBinding<VUIWidget>& bind) {
    bind.DropInheritedKeys();
    bind.DropInheritedMethod("SetParent");
    bind.Method("DoClick", &VUIWidget::OnClick);
    bind.Callback("onClick", &VUIWidget::_pfnOnClick);
    bind.Callback("onHover", &VUIWidget::_pfnOnHover);
    bind.Callback("onSelect", &VUIWidget::_pfnOnSelect);
    bind.Callback("onPress", &VUIWidget::_pfnOnPress);
    // The hover state is not tracked here: reads give false whatever the pointer does.
    bind.Read("isHover", [] { return false; });
    bind.RefuseWrite("isHover", "VUIWidget set isHover failed ready only!");
    BindObjectKeys(bind);
    BindPlaceKeys(bind);
    BindLookKeys(bind);
}

void VUIWidget::BindObjectKeys(LuaBinding<VUIWidget>& bind) {
    auto object = bind.OnOwner();
    object.Property("name", &SceneObject::Name, &SceneObject::SetName);
    object.Property("active", &SceneObject::IsActive, &SceneObject::SetActive);
    bind.Property("visible", &VUIWidget::Visible, &VUIWidget::SetVisible);
    object.Read("parent", ReadParent);
    // Reads go to the scene object, but writes go through the widget, because a move must also
    // change the panel root.
    bind.Write("parent", WriteParent);
    object.Read("childCount", &SceneObject::ChildCount);
    object.Property("enableColleder", ReadColliderEnabled, WriteColliderEnabled);
}

void VUIWidget::BindPlaceKeys(LuaBinding<VUIWidget>& bind) {
    auto object = bind.OnOwner();
    object.Property("x", ReadCoordinate<kAxisX>, WriteCoordinate<kAxisX>);
    object.Property("y", ReadCoordinate<kAxisY>, WriteCoordinate<kAxisY>);
    // All three coordinates are divided by the x scale of the root: 10 under a root scaled by 0.5
    // reads 20.
    object.Read("wordPos",
                [](SceneObject& self) { return self.Position() / self.Root().LocalScale().x; });
    bind.RefuseWrite("worldPos", "VUIWidget can't set worldPos attribute It's read only!");
    object.Write("scale", WriteScale);
    bind.Property("width", &VUIWidget::GetWidth, &VUIWidget::SetWidth);
    bind.Property("height", &VUIWidget::GetHeight, &VUIWidget::SetHeight);
    bind.Property("size", ReadSize, WriteSize);
    bind.Read("piovt", &VUIWidget::GetPivot);
    bind.Write("pivot", &VUIWidget::SetPivot);
    ToolkitProperty<UIPivot>(
        bind, "pivot2", [](UIWidget& widget) { return widget.Pivot(); },
        [](UIWidget& widget, UIPivot pivot) { widget.SetPivot(pivot); });
}

void VUIWidget::BindLookKeys(LuaBinding<VUIWidget>& bind) {
    bind.Property("depth", &VUIWidget::GetDepth, &VUIWidget::SetDepth);
    bind.Read("panel_depth", ReadPanelDepth);
    bind.RefuseWrite("panel_depth", "panel_depth is a readonly mathord");
    bind.Property("color", ReadColor, WriteColor);
    ToolkitProperty<float>(
        bind, "alpha", [](UIWidget& widget) { return widget.Alpha(); },
        [](UIWidget& widget, float alpha) { widget.SetAlpha(alpha); });
}

} // namespace Vesk
