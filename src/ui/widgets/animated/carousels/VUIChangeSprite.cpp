/*
 * Draws a number from 1 to 9 at creation and shows the first object if it is odd, the second if it
 * is even. Both objects must have been assigned by then.
 */
#include "ui/widgets/animated/carousels/VUIChangeSprite.h"

#include "platform/base/Log.h"
#include "platform/math/Random.h"
#include "platform/scene/Declare.h"

namespace Vesk {

VESK_COMPONENT(VUIChangeSprite, Component);

void VUIChangeSprite::Describe(Fields<VUIChangeSprite>& fields) {
    fields.Add("tranf1", &VUIChangeSprite::tranf1);
    fields.Add("tranf2", &VUIChangeSprite::tranf2);
}

void VUIChangeSprite::OnCreate() {
    const bool showsFirst = Random::Range(1, 10) % 2 == 1;
    tranf1->SetActive(showsFirst);
    tranf2->SetActive(!showsFirst);
    Log::Info("{}", showsFirst ? "########111######" : "########222######");
}

} // namespace Vesk
