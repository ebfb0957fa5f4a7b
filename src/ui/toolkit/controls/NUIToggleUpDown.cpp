/*
 * Ties a grouped toggle to a sprite's alpha and a tween, with one static family for all its
 * instances.
 */
#include "ui/toolkit/controls/NUIToggleUpDown.h"

#include "platform/base/Log.h"
#include "platform/scene/Declare.h"
#include "platform/widgets/core/UIWidget.h"
#include "platform/widgets/tweens/UITween.h"

namespace Vesk {

VESK_COMPONENT(NUIToggleUpDown, GroupedToggle);

GroupedToggle::Family NUIToggleUpDown::_family;

NUIToggleUpDown* NUIToggleUpDown::GetActiveToggle(int group) {
    return static_cast<NUIToggleUpDown*>(_family.GetActiveToggle(group));
}

void NUIToggleUpDown::OnCreate() {
    tw = Owner().Get<UITween>();
    if (!tw) {
        Log::Info("KeldToggleUpDown can't find component UITween..");
    }
}

void NUIToggleUpDown::OnDisable() {
    // When just a parent was hidden, the object itself is still active and the toggle keeps its
    // place, so its group still switches it off.
    if (!mStarted || !Owner().IsActive()) {
        Leave();
    }
}

void NUIToggleUpDown::Show(bool state) {
    if (!activeSprite) {
        return;
    }
    activeSprite->SetAlpha(state ? 1 : 0);
    if (mStarted && tw) {
        tw->Play(state);
    }
}

} // namespace Vesk
