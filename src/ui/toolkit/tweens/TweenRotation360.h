#pragma once

#include "platform/widgets/tweens/ValueTweens.h"

namespace Vesk {

// A rotation tween that blends the angles instead of the rotations, and so can make full turns.
class TweenRotation360 : public RotationTween {
protected:
    void OnUpdate(float factor) override;
};

} // namespace Vesk
