#pragma once

#include "ui/framework/VUIWidget.h"

namespace Vesk {

class UIPanel;

// The widget over a toolkit panel inside a panel, such as a clipped area.
class VUIPanel : public VUIWidget {
public:
    static void Bind(LuaBinding<VUIPanel>& bind);

protected:
    void FindParts() override;

    Ref<UIPanel> _uiPanel;
};

} // namespace Vesk
