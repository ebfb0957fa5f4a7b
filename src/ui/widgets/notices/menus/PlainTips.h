#pragma once

#include "ui/framework/VUIWidget.h"

namespace Vesk {

// Lets scripts use the toolkit's one-line tooltip.
class VUIRoleTipsContral : public VUIWidget {
public:
    static void Bind(LuaBinding<VUIRoleTipsContral>& bind);

    // An empty text hides it.
    static void ShowTips(std::string_view text);
};

// For trying out a tooltip's template: shows a fixed text in it while its object is hovered.
class TestTips : public Component, public PointerListener {
public:
    void OnHover(bool isOver) override;
};

} // namespace Vesk
