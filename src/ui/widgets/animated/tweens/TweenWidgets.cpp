/*
 * Connects script keys to the tweens that lie on the widgets' own objects. FindParts looks up the
 * tween first, so that OnCreate can then subscribe to its end or warn that it is missing. Scripts
 * set up and start the tween through the bound keys, and at the end of a run OnFinished calls the
 * function that the script registered. The rotation widget has no such function and does not
 * listen. Some keys reach past the held tween to every tween on the object.
 */
#include "ui/widgets/animated/tweens/TweenWidgets.h"

#include "host/binding/CallbackSetter.h"
#include "platform/widgets/tweens/TransformTween.h"
#include "platform/widgets/tweens/ValueTweens.h"

#include <cmath>

namespace Vesk {
namespace {

// Scripts name the first three styles and easings 1, 2 and 3. Any other code is left to the table.
template <typename Enum, void (UITween::*Set)(Enum)>
StoreRaw WriteCode(UITween& tween, int code) {
    // Code 1 becomes the enumerator with value 0 and code 3 the one with value 2. For 0 or 4 the
    // tween stays untouched, and the caller learns this from StoreRaw::Yes.
    if (code < 1 || code > 3) {
        return StoreRaw::Yes;
    }
    (tween.*Set)(static_cast<Enum>(code - 1));
    return StoreRaw::No;
}

// Both take the base class, so one function serves every kind of tween.
constexpr auto WriteStyle = WriteCode<UITween::Style, &UITween::SetStyle>;
constexpr auto WriteEasing = WriteCode<UITween::Easing, &UITween::SetEasing>;

template <typename Tween>
void SetStyleOrPingPong(Tween& tween, int code) {
    // The answer is used here only to pick the fallback and is not passed on to the binding: code
    // 1 sets the first style, while 7 sets PingPong.
    if (WriteStyle(tween, code) == StoreRaw::Yes) {
        tween.SetStyle(UITween::Style::PingPong);
    }
}

// Scripts rely on this: the fraction of a second is dropped.
template <typename Tween, void (UITween::*Set)(float)>
void SetWholeSeconds(Tween& tween, float seconds) {
    (tween.*Set)(std::trunc(seconds));
}

// Gives the binding a function with an Xyz parameter; bound directly, the setter would expose its
// own parameter type.
template <typename Tween>
void SetFrom(Tween& tween, Xyz value) {
    tween.SetFrom(value);
}

template <typename Tween>
void SetTo(Tween& tween, Xyz value) {
    tween.SetTo(value);
}

template <auto Set>
void WriteAngles(RotationTween& tween, std::optional<Vector3> degrees) {
    // Without a usable vector the tween keeps its former angles, and the script sees no error
    // beyond the warning.
    if (degrees) {
        (tween.*Set)(*degrees);
    } else {
        Log::Warning("VUITweenRotation set from attribute parm table excepted.");
    }
}

// Puts the tweens of all kinds on the object back to their start without playing them.
void RewindAll(SceneObject& object) {
    for (UITween* tween : object.GetAll<UITween>()) {
        tween->ResetToBeginning();
    }
}

void ReplayAll(SceneObject& object) {
    for (UITween* tween : object.GetAll<UITween>()) {
        // The rewind has to come first, or a tween that is halfway through would go on from there
        // instead of replaying the whole run.
        tween->ResetToBeginning();
        tween->PlayForward();
    }
}

// A tween disables itself at the end of its run.
void ShowWithTween(SceneObject& object, bool visible) {
    object.SetActive(visible);
    // Hiding gives null here, so a tween's enabled state changes only on showing. The lookup is by
    // base class: on an object with several tweens it may find another than the one the widget
    // holds.
    if (auto* tween = visible ? object.Get<UITween>() : nullptr) {
        tween->SetEnabled(true);
    }
}

void WarnOfMissing(std::string_view tweenClass, const SceneObject& object) {
    Log::Warning("{} component not found on {}", tweenClass, object.Path());
}

template <typename Widget>
void ListenTo(UITween* tween, std::string_view tweenClass, Widget& widget,
              void (Widget::*finished)()) {
    // Without a tween the widget still works as a widget, but its finished function is never
    // called from here.
    if (tween != nullptr) {
        tween->onFinished.Add(widget, finished);
    } else {
        WarnOfMissing(tweenClass, widget.Owner());
    }
}

} // namespace

VESK_LUA_COMPONENT(VUITweener, VUIWidget);

void VUITweener::Bind(LuaBinding<VUITweener>& bind) {
    auto tween = bind.Through(&VUITweener::_tw);
    tween.Method("PlayTween", &UITween::PlayForward);
    tween.Method("Toggle", &UITween::Toggle);
    tween.Method("ResetToBeginning", &UITween::ResetToBeginning);
    tween.Write("delay", &UITween::SetDelay);
    tween.Write("duration", &UITween::SetDuration);
    // The result goes back to the binding: a style of 2 reaches the tween, while 9 leaves the
    // tween alone and is left to the table.
    tween.Write("style", WriteStyle);
    tween.Write("method", WriteEasing);
    BindCallbackSetter(bind, "AddFinishedEvent", &VUITweener::_indexOnFinished);
}

// Does not call the base version; the object's active state and the tween's enabled state are all
// that it sets.
void VUITweener::SetVisible(bool visible) {
    ShowWithTween(Owner(), visible);
}

void VUITweener::FindParts() {
    VUIWidget::FindParts();
    // Only a TransformTween is accepted, although the member could hold any kind.
    _tw = Owner().Get<TransformTween>();
}

void VUITweener::OnCreate() {
    VUIWidget::OnCreate();
    // OnFinished is virtual, and a call through this member pointer still reaches the override of
    // a derived class.
    ListenTo(_tw.Get(), "TransformTween", *this, &VUITweener::OnFinished);
}

VESK_LUA_COMPONENT(VUITweenAlpha, VUISprite);

void VUITweenAlpha::Bind(LuaBinding<VUITweenAlpha>& bind) {
    auto tween = bind.Through(&VUITweenAlpha::_tweenAlpha);
    tween.Method("PlayTween", &AlphaTween::PlayForward);
    // The code arrives as a double and is converted first. The result of WriteStyle is dropped, so
    // a code such as 4 has no effect at all, whereas the position and scale widgets fall back to
    // PingPong.
    tween.Method("SetStyle",
                 [](AlphaTween& self, double code) { WriteStyle(self, Math::ToInt(code)); });
    // A duration of 1.9 becomes 1 second, and a delay of 0.5 becomes 0.
    tween.Method("SetDuration", SetWholeSeconds<AlphaTween, &UITween::SetDuration>);
    tween.Method("SetDelay", SetWholeSeconds<AlphaTween, &UITween::SetDelay>);
    tween.Method("SetStart", &AlphaTween::SetFrom);
    tween.Method("SetEnd", &AlphaTween::SetTo);
    tween.Method("StopPlay", &AlphaTween::ResetToBeginning);
    // The same rewind as StopPlay, but bound on the widget: without a tween it does nothing
    // silently, where a key bound through the part warns.
    bind.Method("ResetToBegin", [](VUITweenAlpha& self) {
        if (self._tweenAlpha) {
            self._tweenAlpha->ResetToBeginning();
        }
    });
    // Restarts the other tweens on the object too, not just the alpha tween.
    bind.OnOwner().Method("PlayAllTween", ReplayAll);
    BindCallbackSetter(bind, "EndEvent", &VUITweenAlpha::_tweenEnd);
}

void VUITweenAlpha::SetVisible(bool visible) {
    ShowWithTween(Owner(), visible);
}

void VUITweenAlpha::FindParts() {
    VUISprite::FindParts();
    _tweenAlpha = Owner().Get<AlphaTween>();
}

void VUITweenAlpha::OnCreate() {
    VUISprite::OnCreate();
    ListenTo(_tweenAlpha.Get(), "AlphaTween", *this, &VUITweenAlpha::OnFinished);
}

VESK_LUA_COMPONENT(VUITweenPosition, VUIWidget);

void VUITweenPosition::Bind(LuaBinding<VUITweenPosition>& bind) {
    auto tween = bind.Through(&VUITweenPosition::_tweenPos);
    tween.Method("PlayTween", &PositionTween::PlayForward);
    tween.Method("ToggleTween", &PositionTween::Toggle);
    tween.Method("SetFromPosition", SetFrom<PositionTween>);
    tween.Method("SetEndPosition", SetTo<PositionTween>);
    tween.Method("SetTweenStyle", SetStyleOrPingPong<PositionTween>);
    // Takes fractions of a second, unlike SetDelay below, which drops them.
    tween.Method("SetTweenDuration", &PositionTween::SetDuration);
    tween.Method("SetEnable", &PositionTween::SetEnabled);
    tween.Method("SetStartToCurrentValue", &PositionTween::SetStartToCurrentValue);
    tween.Method("ResetToBeginning", &PositionTween::ResetToBeginning);
    tween.Method("SetDelay", SetWholeSeconds<PositionTween, &UITween::SetDelay>);
    bind.OnOwner().Method("PlayAllTween", ReplayAll);
    bind.OnOwner().Method("ShopTween", RewindAll);
    // The first finish uses the function up, so a script has to add it again for each run whose
    // end it wants to hear.
    BindCallbackSetter(bind, "AddFinishedEvent", &VUITweenPosition::_tweenUrl);
    bind.Method("RemoveFinishedEvent", [](VUITweenPosition& self) { self._tweenUrl.Release(); });
}

void VUITweenPosition::SetVisible(bool visible) {
    ShowWithTween(Owner(), visible);
}

void VUITweenPosition::FindParts() {
    VUIWidget::FindParts();
    _tweenPos = Owner().Get<PositionTween>();
}

void VUITweenPosition::OnCreate() {
    VUIWidget::OnCreate();
    ListenTo(_tweenPos.Get(), "PositionTween", *this, &VUITweenPosition::OnFinished);
}

VESK_LUA_COMPONENT(VUITweenRotation, VUIWidget);

void VUITweenRotation::Bind(LuaBinding<VUITweenRotation>& bind) {
    auto tween = bind.Through(&VUITweenRotation::_tweenRot);
    tween.Method("PlayTween", &RotationTween::PlayForward);
    tween.Method("SetFromRotation", SetFrom<RotationTween>);
    tween.Method("SetEndRotation", SetTo<RotationTween>);
    tween.Method("SetResetToBeginning", &RotationTween::ResetToBeginning);
    // Reading gives the tween's current start angles; writing goes through WriteAngles, so a value
    // that is no vector changes nothing.
    tween.Property("from", &RotationTween::From, WriteAngles<&RotationTween::SetFrom>);
    tween.Property("to", &RotationTween::To, WriteAngles<&RotationTween::SetTo>);
    tween.Property("duration", &RotationTween::Duration, &RotationTween::SetDuration);
    tween.Property("delay", &RotationTween::Delay, &RotationTween::SetDelay);
}

void VUITweenRotation::SetVisible(bool visible) {
    ShowWithTween(Owner(), visible);
}

void VUITweenRotation::FindParts() {
    VUIWidget::FindParts();
    _tweenRot = Owner().Get<RotationTween>();
}

void VUITweenRotation::OnCreate() {
    VUIWidget::OnCreate();
    // There is no end event to subscribe to here, so only the check remains.
    if (!_tweenRot) {
        WarnOfMissing("RotationTween", Owner());
    }
}

VESK_LUA_COMPONENT(VUITweenScale, VUIWidget);

void VUITweenScale::Bind(LuaBinding<VUITweenScale>& bind) {
    auto tween = bind.Through(&VUITweenScale::_tweenscal);
    tween.Method("PlayTween", &ScaleTween::PlayForward);
    tween.Method("ToggleTween", &ScaleTween::Toggle);
    tween.Method("SetFromScale", SetFrom<ScaleTween>);
    tween.Method("SetEndScale", SetTo<ScaleTween>);
    tween.Method("SetTweenStyle", SetStyleOrPingPong<ScaleTween>);
    tween.Method("SetTweenDuration", &ScaleTween::SetDuration);
    tween.Method("SetResetToBeginning", &ScaleTween::ResetToBeginning);
    // Stays registered from run to run, unlike the function of the position widget, until it is
    // replaced or removed.
    BindCallbackSetter(bind, "AddFinishedEvent", &VUITweenScale::_tweenUrl2);
    bind.Method("RemoveFinishedEvent", [](VUITweenScale& self) { self._tweenUrl2.Release(); });
}

void VUITweenScale::FindParts() {
    VUIWidget::FindParts();
    _tweenscal = Owner().Get<ScaleTween>();
}

void VUITweenScale::OnCreate() {
    VUIWidget::OnCreate();
    ListenTo(_tweenscal.Get(), "ScaleTween", *this, &VUITweenScale::OnFinished);
}

} // namespace Vesk
