/*
 * Puts the UISlider on the same object in the hands of scripts. FindParts subscribes to the
 * slider, and each change calls the script's function without arguments, so the script reads the
 * value itself.
 */
#include "ui/widgets/basic/choices/VUISlider.h"

#include "host/binding/LuaBinding.h"
#include "host/tables/Util.h"
#include "platform/widgets/controls/UISlider.h"
#include "ui/widgets/basic/IfPresent.h"

namespace Vesk {

VESK_LUA_COMPONENT(VUISlider, VUIWidget);

void VUISlider::Bind(LuaBinding<VUISlider>& bind) {
    constexpr auto kSlider = &VUISlider::_uiSlider;
    bind.Method("SetSliderValue", IfPresent<kSlider, &UISlider::SetValue>());
    bind.Method("GetSliderValue", IfPresent<kSlider, &UISlider::Value>());
    bind.Method("AddOnChangeEvent", [](VUISlider& self, LuaCallback onChange) {
        // Shares its field with the "onChange" callback, so whichever is set last replaces the
        // other.
        self._pfnValueChange = std::move(onChange);
    });
    // Read and write are bound apart, so that reading without a slider gives the number 0.
    bind.Read("value",
              [](VUISlider& self) { return self._uiSlider ? self._uiSlider->Value() : 0; });
    bind.Write("value", IfPresent<kSlider, &UISlider::SetValue>());
    PartProperty<kSlider, &UISlider::NumberOfSteps, &UISlider::SetNumberOfSteps>(bind, "step");
    bind.Callback("onChange", &VUISlider::_pfnValueChange);
}

void VUISlider::FindParts() {
    VUIWidget::FindParts();
    _uiSlider = Owner().Get<UISlider>();
    if (_uiSlider) {
        _uiSlider->onChange.Add(*this, &VUISlider::OnValueChange);
    }
}

void VUISlider::OnCreate() {
    VUIWidget::OnCreate();
    // Only reports the lack; the bound members test for the slider themselves.
    if (!_uiSlider) {
        Log::Warning("VUISlider has no UISlider on its object {}",
                     Util::ParentObjectNames(Owner()));
    }
}

} // namespace Vesk
