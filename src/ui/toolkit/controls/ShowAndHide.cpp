/*
 * Switches scene objects on and off, from a click or from named methods that event lists can call.
 */
#include "ui/toolkit/controls/ShowAndHide.h"

#include "platform/scene/Declare.h"

namespace Vesk {

VESK_COMPONENT(btnHideAndShow, Component);
VESK_COMPONENT(ToggleBtn, Component);

void btnHideAndShow::Describe(Fields<btnHideAndShow>& fields) {
    fields.Add("bkGround", &btnHideAndShow::bkGround);
    fields.Add("bkGround1", &btnHideAndShow::bkGround1);
}

void btnHideAndShow::OnClick() {
    // The first object's state decides for both, so a second that was out of step falls in line.
    // bkGround has to be set; bkGround1 may be empty.
    const bool show = !bkGround->IsActive();
    bkGround->SetActive(show);
    if (bkGround1) {
        bkGround1->SetActive(show);
    }
}

void ToggleBtn::Describe(Fields<ToggleBtn>& fields) {
    fields.Method("BtnHide", &ToggleBtn::BtnHide);
    fields.Method("BtnShow", &ToggleBtn::BtnShow);
}

void ToggleBtn::BtnHide() {
    Owner().SetActive(false);
}

void ToggleBtn::BtnShow() {
    Owner().SetActive(true);
}

} // namespace Vesk
