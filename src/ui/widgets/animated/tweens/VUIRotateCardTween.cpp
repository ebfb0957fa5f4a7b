/*
 * Turns a two-faced card by chaining two rotation tweens through their finished handlers. The
 * flags tell which sequence is running, and the handlers read them to choose the next step.
 * Towards the back, the front turns edge-on and then the back face-on; towards the front, both
 * tweens run backwards in the opposite order. A shuffle goes on to slide, pause and slide back.
 * OnStart must have prepared the tweens before any of this can begin.
 */
#include "ui/widgets/animated/tweens/VUIRotateCardTween.h"

#include "host/binding/LuaBinding.h"
#include "platform/widgets/tweens/ValueTweens.h"

namespace Vesk {
namespace {

constexpr Vector3 kFaceOn{0};
constexpr Vector3 kEdgeOn{0, 90, 0};

constexpr float kQuickHalfFlip = 0.1f;
constexpr float kHalfFlip = 0.5f;
constexpr float kShufflePause = 0.5f;

RotationTween& PrepareTurn(SceneObject& face, Vector3 from, Vector3 to, float duration) {
    auto& tween = face.GetOrAdd<RotationTween>();
    // Keeps the turn from running before a sequence asks for it.
    tween.SetEnabled(false);
    tween.SetFrom(from);
    tween.SetTo(to);
    tween.SetDuration(duration);
    return tween;
}

} // namespace

VESK_LUA_COMPONENT(VUIRotateCardTween, VUIWidget);

void VUIRotateCardTween::Describe(Fields<VUIRotateCardTween>& fields) {
    fields.Add("positive", &VUIRotateCardTween::positive);
    fields.Add("reverse", &VUIRotateCardTween::reverse);
    fields.Add("duration", &VUIRotateCardTween::duration);
}

void VUIRotateCardTween::Bind(LuaBinding<VUIRotateCardTween>& bind) {
    bind.Method("PlayCardShuffle", &VUIRotateCardTween::PlayCardMove);
    bind.Method("PlayReverse", &VUIRotateCardTween::PlayReverse);
    // Has an effect only before the start, since OnStart alone leads to the code that reads the
    // flag.
    bind.Method("SetDirection", [](VUIRotateCardTween& self) { self._startsOnBack = true; });
    bind.Method("RefreshCard", &VUIRotateCardTween::ResetCard);
}

void VUIRotateCardTween::PlayCardMove() {
    if (BeginSequence(kHalfFlip, _shuffling)) {
        // The faces take no input during a shuffle; waitShowMoveTime switches them on again after
        // the pause.
        EnableFaceColliders(false);
        mPositiveTween->PlayForward();
    }
}

void VUIRotateCardTween::PlayReverse() {
    if (BeginSequence(kHalfFlip, _flippingToFront)) {
        mReverseTween->PlayReverse();
    }
}

void VUIRotateCardTween::ResetCard() {
    // The front's y angle is 0 when face-on and 90 when edge-on, so a card already showing its
    // front starts no turn.
    if (BeginSequence(kHalfFlip, _flippingToFront) && positive->LocalRotation().y != 0) {
        mReverseTween->PlayReverse();
    }
}

void VUIRotateCardTween::OnStart() {
    PosTween = Owner().Get<PositionTween>();
    if (PosTween) {
        PosTween->SetEnabled(false);
        PosTween->onFinished.Add(*this, &VUIRotateCardTween::OnSlid);
    }
    mPositiveTween = &PrepareTurn(*positive, kFaceOn, kEdgeOn, duration);
    mReverseTween = &PrepareTurn(*reverse, kEdgeOn, kFaceOn, duration);
    // The back waits edge-on, ready for the second half of a flip.
    reverse->SetLocalEuler(kEdgeOn);
    SetCardState();
}

void VUIRotateCardTween::SetCardState() {
    if (_startsOnBack && BeginSequence(kQuickHalfFlip, _flippingToBack)) {
        mPositiveTween->PlayForward();
    }
}

bool VUIRotateCardTween::BeginSequence(float halfFlipSeconds, bool& flag) {
    if (!mPositiveTween || !mReverseTween) {
        return false;
    }
    // Each half gets the full value: 0.5 makes a flip of one second, 0.1 one of 0.2 seconds.
    mPositiveTween->SetDuration(halfFlipSeconds);
    mReverseTween->SetDuration(halfFlipSeconds);
    mPositiveTween->onFinished.Add(*this, &VUIRotateCardTween::OnFrontTurned);
    mReverseTween->onFinished.Add(*this, &VUIRotateCardTween::OnBackTurned);
    flag = true;
    return true;
}

// This turn is the last half of a flip to the front, hence the cleared flag, but the first half of
// a flip to the back or a shuffle, which goes on with the other face.
void VUIRotateCardTween::OnFrontTurned() {
    _flippingToFront = false;
    if (_flippingToBack || _shuffling) {
        mReverseTween->PlayForward();
    }
}

void VUIRotateCardTween::OnBackTurned() {
    _flippingToBack = false;
    if (_flippingToFront) {
        mPositiveTween->PlayReverse();
    }
    // A card without a position tween skips the slide. After a plain flip OnSlid is called as
    // well, but finds no shuffle and does nothing.
    if (_shuffling && PosTween) {
        PosTween->PlayForward();
    } else {
        OnSlid();
    }
}

void VUIRotateCardTween::OnSlid() {
    // Clearing the flag here matters because the slide back ends the same tween and calls this
    // again; it would otherwise start another pause.
    if (std::exchange(_shuffling, false)) {
        StartRoutine(waitShowMoveTime());
    }
}

Routine VUIRotateCardTween::waitShowMoveTime() {
    co_await WaitSeconds(kShufflePause);
    EnableFaceColliders(true);
    mPositiveTween->onFinished.Clear();
    mReverseTween->onFinished.Clear();
    _flippingToBack = false;
    _flippingToFront = false;
    if (PosTween) {
        PosTween->PlayReverse();
    }
}

void VUIRotateCardTween::EnableFaceColliders(bool enable) {
    for (VUIWidget* face : {positive->Get<VUIWidget>(), reverse->Get<VUIWidget>()}) {
        if (face != nullptr) {
            face->EnableBoxCollider(enable);
        }
    }
}

} // namespace Vesk
