/*
 * Moves a progress bar by a constant amount per second, and deactivates its object once the value
 * leaves the range from 0 to 1.
 */
#include "ui/widgets/notices/bars/VuiExpBar.h"

#include "host/binding/LuaBinding.h"
#include "platform/base/Clock.h"
#include "platform/widgets/controls/UIProgressBar.h"

namespace Vesk {

VESK_LUA_COMPONENT(VuiExpBar, VUISprite);

void VuiExpBar::Bind(LuaBinding<VuiExpBar>& bind) {
    bind.Through(&VuiExpBar::m_pBar).Method("SetPer", &UIProgressBar::SetValue);
    bind.Ignored("SetTimeData");
    bind.Method("SetProgressing", &VuiExpBar::SetProgressing);
}

void VuiExpBar::SetProgressing(float start, float total, float rate) {
    curValue = start;
    // With a total of 10 and the rate 1, a start at 0.2 needs 8 seconds. A total of 0 gives an
    // infinite speed with the sign of the rate.
    _perSecond = total != 0 ? rate / total : std::copysign(Math::kInfinity, rate);
    bProgressing = true;
}

void VuiExpBar::FindParts() {
    VUISprite::FindParts();
    m_pBar = Owner().Get<UIProgressBar>();
}

void VuiExpBar::OnFrame() {
    if (!bProgressing || !m_pBar) {
        return;
    }
    curValue += _perSecond * Clock::Delta();
    m_pBar->SetValue(static_cast<float>(curValue));
    bProgressing = curValue >= 0 && curValue <= 1;
    if (!bProgressing) {
        Owner().SetActive(false);
    }
}

} // namespace Vesk
