/*
 * Looks up the slider on the bar's own object, after the base has found its parts.
 */
#include "ui/widgets/notices/bars/VUISliderBar.h"

#include "host/binding/LuaBinding.h"
#include "platform/widgets/controls/UISlider.h"

namespace Vesk {

VESK_LUA_COMPONENT(VUISliderBar, VUIWidget);

void VUISliderBar::FindParts() {
    VUIWidget::FindParts();
    _slider = Owner().Get<UISlider>();
}

} // namespace Vesk
