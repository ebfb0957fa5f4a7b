#pragma once

#include "platform/base/EnumNames.h"
#include "platform/math/Curve.h"
#include "platform/widgets/events/EventList.h"

namespace Vesk {

// The base of the toolkit's tweens: it moves a factor between 0 and 1 for as long as it is enabled,
// and a subclass shows that factor in OnUpdate.
class UITween : public Component, public EventSender<UITween> {
public:
    // Scripts know these by number. Visible plays once each time the tween is enabled.
    enum class Style { Once, Loop, PingPong, Visible };
    enum class Easing { Linear, EaseIn, EaseOut, EaseInOut };

    static void Describe(Fields<UITween>& fields);

    Style GetStyle() const { return _style; }
    void SetStyle(Style style) { _style = style; }
    Easing GetEasing() const { return _easing; }
    void SetEasing(Easing easing) { _easing = easing; }
    // Reshapes the eased factor; an empty curve leaves it alone.
    const Curve& GetCurve() const { return _curve; }
    void SetCurve(Curve curve) { _curve = std::move(curve); }
    float Duration() const { return _duration; }
    void SetDuration(float seconds) { _duration = seconds; }
    float Delay() const { return _delay; }
    void SetDelay(float seconds) { _delay = seconds; }
    int Group() const { return _group; }
    void SetGroup(int group) { _group = group; }
    bool IgnoresTimeScale() const { return _ignoreTimeScale; }
    void SetIgnoresTimeScale(bool ignore) { _ignoreTimeScale = ignore; }

    // How far it has come, before easing.
    float Factor() const { return _factor; }
    bool IsForward() const { return _forward; }

    // These go on from where it stands.
    void Play(bool forward);
    void PlayForward() { Play(true); }
    void PlayReverse() { Play(false); }
    // Turns round; from the very beginning it plays forward.
    void Toggle();
    // Shows the start value at once, and neither starts nor stops the tween.
    void ResetToBeginning() { Rewind(true); }
    // The same for either direction: a run in reverse begins at the end value.
    void Rewind(bool forward);
    // Shows the value at that factor without moving there.
    void Sample(float factor);

    virtual void SetStartToCurrentValue() {}
    virtual void SetEndToCurrentValue() {}

    EventList onFinished;
    // A Visible tween has played, and rests until it is next enabled.
    bool bVisibleEnd = false;

protected:
    void OnEnable() override;
    void OnFrame() override;

    // The factor is eased, and a curve may take it outside 0 to 1.
    virtual void OnUpdate(float factor) = 0;
    // Starts one plain run from the beginning.
    void RunOnce(float duration);

private:
    void Advance(float step);
    void Finish();

    Style _style = Style::Once;
    Easing _easing = Easing::Linear;
    Curve _curve;
    float _duration = 1;
    float _delay = 0;
    int _group = 0;
    bool _ignoreTimeScale = true;

    float _factor = 0;
    float _waited = 0;
    bool _forward = true;
};

VESK_ENUM_NAMES(UITween::Style, Once, Loop, PingPong, Visible)
VESK_ENUM_NAMES(UITween::Easing, Linear, EaseIn, EaseOut, EaseInOut)

} // namespace Vesk
