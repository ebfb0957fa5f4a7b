/*
 * Lets scripts read and set the depth of a widget's own UIPanel and set its clip offset. FindParts
 * fetches that panel, and the bound functions act through it.
 */
#include "ui/framework/panels/VUIPanel.h"

#include "host/binding/LuaBinding.h"
#include "platform/widgets/core/UIPanel.h"

namespace Vesk {

VESK_LUA_COMPONENT(VUIPanel, VUIWidget);

void VUIPanel::Bind(LuaBinding<VUIPanel>& bind) {
    auto panel = bind.Through(&VUIPanel::_uiPanel);
    panel.Property("depth", &UIPanel::Depth, &UIPanel::SetDepth);
    // Write-only for scripts; a value that gives no vector leaves the offset as it was.
    panel.Write("clipOffset", [](UIPanel& self, std::optional<Vector2> offset) {
        if (offset) {
            self.SetClipOffset(*offset);
        } else {
            Log::Warning("VUIPanel set clipOffset attribute parm table excepted.");
        }
    });
}

void VUIPanel::FindParts() {
    VUIWidget::FindParts();
    _uiPanel = Owner().Get<UIPanel>();
}

} // namespace Vesk
