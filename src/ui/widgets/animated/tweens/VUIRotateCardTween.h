#pragma once

#include "ui/framework/VUIWidget.h"

namespace Vesk {

class PositionTween;
class RotationTween;

// A card with two faces. It flips in two halves: one face turns edge-on, then the other face-on.
// Before its start it does nothing.
class VUIRotateCardTween : public VUIWidget {
public:
    static void Describe(Fields<VUIRotateCardTween>& fields);
    static void Bind(LuaBinding<VUIRotateCardTween>& bind);

    // Flips to the back, slides away along its own position tween, waits and slides back.
    void PlayCardMove();
    // Flips to the front.
    void PlayReverse();
    // The same, but only when the front is turned.
    void ResetCard();

protected:
    void OnStart() override;

private:
    // Flips quickly to the back, if that is the side on which it starts.
    void SetCardState();
    // Returns false before the start.
    bool BeginSequence(float halfFlipSeconds, bool& flag);
    void OnFrontTurned();
    void OnBackTurned();
    void OnSlid();
    Routine waitShowMoveTime();
    void EnableFaceColliders(bool enable);

    Ref<SceneObject> positive;
    Ref<SceneObject> reverse;
    float duration = 1;

    Ref<RotationTween> mPositiveTween;
    Ref<RotationTween> mReverseTween;
    Ref<PositionTween> PosTween;
    bool _startsOnBack = false;
    // The sequences that are running.
    bool _flippingToBack = false;
    bool _flippingToFront = false;
    bool _shuffling = false;
};

} // namespace Vesk
