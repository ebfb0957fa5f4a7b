/*
 * Flips both backgrounds on a click; the first decides for both, so they end up alike even if they
 * differed.
 */
#include "ui/maps/filmed/SMapShow.h"

#include "platform/scene/Declare.h"

namespace Vesk {

VESK_COMPONENT(SMapShow, Component);

void SMapShow::Describe(Fields<SMapShow>& fields) {
    fields.Add("bkGround", &SMapShow::bkGround);
    fields.Add("bkGround1", &SMapShow::bkGround1);
}

void SMapShow::OnClick() {
    const bool show = !bkGround->IsActive();
    bkGround->SetActive(show);
    bkGround1->SetActive(show);
}

} // namespace Vesk
