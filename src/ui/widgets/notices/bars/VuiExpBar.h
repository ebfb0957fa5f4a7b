#pragma once

#include "ui/widgets/basic/VUISprite.h"

namespace Vesk {

class UIProgressBar;

// The experience bar. It is set at once, or advances at a rate and hides itself at either end.
class VuiExpBar : public VUISprite {
public:
    static void Bind(LuaBinding<VuiExpBar>& bind);

    // At the rate 1 it takes the total time from empty to full.
    void SetProgressing(float start, float total, float rate);

protected:
    void FindParts() override;
    void OnFrame() override;

private:
    Ref<UIProgressBar> m_pBar;
    bool bProgressing = false;
    double curValue = 0;
    double _perSecond = 0;
};

} // namespace Vesk
