/*
 * Sets the rotation on each update to the spherical blend of both ends.
 */
#include "ui/toolkit/tweens/TweenRotation360.h"

#include "platform/scene/Declare.h"

namespace Vesk {

VESK_COMPONENT(TweenRotation360, RotationTween);

void TweenRotation360::OnUpdate(float factor) {
    SetCurrentValue(Math::Slerp(From(), To(), factor));
}

} // namespace Vesk
