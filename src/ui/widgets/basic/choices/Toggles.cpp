/*
 * Ties two script widgets to the UIToggle on their own object. VUIToggle looks it up in FindParts,
 * subscribes to its changes and passes each new value to the script's callback. VUIToggleSet only
 * sets the starting state or switches the toggle on. They differ when the toggle is missing: the
 * first logs that and carries on, the second throws once a script calls one of its methods.
 */
#include "ui/widgets/basic/choices/Toggles.h"

#include "host/binding/LuaBinding.h"
#include "host/tables/Util.h"
#include "platform/widgets/controls/UIToggle.h"
#include "platform/widgets/core/UIWidget.h"
#include "ui/widgets/basic/IfPresent.h"

namespace Vesk {

VESK_LUA_COMPONENT(VUIToggle, VUIWidget);

void VUIToggle::Bind(LuaBinding<VUIToggle>& bind) {
    constexpr auto kToggle = &VUIToggle::_toggle;
    PartProperty<kToggle, &UIToggle::Value, &UIToggle::SetValue>(bind, "checkValue");
    PartProperty<kToggle, &UIToggle::Group, &UIToggle::SetGroup>(bind, "groupId");
    bind.Property("enabledToggle", IfPresent<kToggle, &UIToggle::IsEnabled>(),
                  &VUIToggle::SetToggleEnabled);
    bind.Callback("onValueChange", &VUIToggle::_pfnOnValueChange);
}

void VUIToggle::FindParts() {
    VUIWidget::FindParts();
    _toggle = Owner().Get<UIToggle>();
    if (_toggle) {
        _toggle->onChange.Add(*this, &VUIToggle::OnValueChange);
    } else {
        Log::Info("VUIToggle has no UIToggle on its object {}", Util::ParentObjectNames(Owner()));
    }
}

// Relies on FindParts having filled _toggle; while that is empty the base step is skipped.
void VUIToggle::ExtraRefLua() {
    if (_toggle) {
        VUIWidget::ExtraRefLua();
    }
}

// The check mark follows this switch, whatever the value.
void VUIToggle::SetToggleEnabled(bool enabled) {
    if (!_toggle) {
        return;
    }
    _toggle->SetEnabled(enabled);
    if (UIWidget* mark = _toggle->ActiveSprite()) {
        mark->SetAlpha(enabled ? 1 : 0);
    }
}

// Reads _toggle untested, because FindParts connects this handler only after it has found the
// toggle.
void VUIToggle::OnValueChange() {
    _pfnOnValueChange.Call(_toggle->Value());
}

VESK_LUA_COMPONENT(VUIToggleSet, VUIWidget);

void VUIToggleSet::Bind(LuaBinding<VUIToggleSet>& bind) {
    bind.Method("SetToggleStart",
                [](VUIToggleSet& self, bool state) { self.Toggle().SetStartsActive(state); });
    bind.Method("SetToggleOnCkick", [](VUIToggleSet& self) { self.Toggle().SetValue(true); });
}

void VUIToggleSet::FindParts() {
    VUIWidget::FindParts();
    _uitoggle = Owner().Get<UIToggle>();
}

UIToggle& VUIToggleSet::Toggle() const {
    if (!_uitoggle) {
        throw Error("VUIToggleSet has no UIToggle on its object {}",
                    Util::ParentObjectNames(Owner()));
    }
    return *_uitoggle;
}

} // namespace Vesk
