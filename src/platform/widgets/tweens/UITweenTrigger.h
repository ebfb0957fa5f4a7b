/*
 * Connects events on one object to tweens on a target, which is the object itself unless another
 * is set. The handlers compare each event with the configured trigger and call the virtual Play; a
 * subclass can replace that, or NotifyFinished at the other end. The settings say what to play and
 * how, while the last four fields hold the state between events and frames.
 */
#pragma once

#include "platform/base/EnumNames.h"
#include "platform/widgets/events/EventList.h"
#include "platform/widgets/events/PointerListener.h"

namespace Vesk {

class UITween;

// Plays a group of tweens when something happens to its object.
class UITweenTrigger : public Component,
                       public PointerListener,
                       public EventSender<UITweenTrigger> {
public:
    // Hover, Press, Toggle and Select play forward when they begin and in reverse when they end.
    enum class Trigger {
        Click,
        Hover,
        Press,
        HoverBegins,
        HoverEnds,
        PressBegins,
        PressEnds,
        Toggle,
        ToggleOn,
        ToggleOff,
        DoubleClick,
        Select,
        Selected,
        Deselected,
    };
    // The numbers run from -1 to 1, with Toggle at 0.
    enum class Direction { Reverse = -1, Toggle, Forward };
    enum class IfInactive { DoNothing, Activate };
    enum class Deactivate { AfterReverse = -1, Never, AfterForward };

    static void Describe(Fields<UITweenTrigger>& fields);

    // The object whose tweens it plays.
    SceneObject& Target() const { return _tweenTarget ? *_tweenTarget : Owner(); }
    // The direction is relative to _playDirection: under Reverse, true plays in reverse; under
    // Toggle it is ignored.
    virtual void Play(bool forward);

    // Raised when every tween of the last play has finished.
    EventList onFinished;

    void OnHover(bool isOver) override;
    void OnPress(bool isPressed) override;
    void OnSelect(bool isSelected) override;
    void OnClick() override { PlayOn(Trigger::Click); }
    void OnDoubleClick() override { PlayOn(Trigger::DoubleClick); }
    void OnDragOut(SceneObject& dragged) override;

protected:
    void OnStart() override { _started = true; }
    void OnEnable() override;
    void OnDisable() override;
    void OnFrame() override;

    virtual void NotifyFinished() { Raise(onFinished); }

private:
    void PlayOn(Trigger trigger);
    void PlayOnChange(bool state, Trigger both, Trigger begins, Trigger ends);
    void PlayTween(UITween& tween, bool forward);
    void OnToggled();
    void OnTweenFinished();

    Ref<SceneObject> _tweenTarget;
    // Only tweens whose group equals this number are played.
    int _tweenGroup = 0;
    Trigger _trigger = Trigger::Click;
    Direction _playDirection = Direction::Forward;
    bool _resetOnPlay = false;
    // Rewinds only the tweens that are not running when the play starts.
    bool _resetIfDisabled = false;
    // Applies when the target is inactive in the tree; DoNothing drops the play.
    IfInactive _ifDisabledOnPlay = IfInactive::DoNothing;
    Deactivate _disableWhenFinished = Deactivate::Never;
    bool _includeChildren = false;

    // The tweens of the last play, kept until OnFrame has decided about deactivation. With
    // Deactivate::Never they stay until the next play.
    std::vector<Ref<UITween>> _tweens;
    // Finish events still awaited: three tweens count 3, 2, 1, and 0 raises onFinished.
    int _unfinished = 0;
    bool _started = false;
    // True while leaving by a drag should play in reverse.
    bool _undoOnDragOut = false;
};

VESK_ENUM_NAMES(UITweenTrigger::Trigger, Click, Hover, Press, HoverBegins, HoverEnds, PressBegins,
                PressEnds, Toggle, ToggleOn, ToggleOff, DoubleClick, Select, Selected, Deselected)
VESK_ENUM_NAMES(UITweenTrigger::Direction, Reverse, Toggle, Forward)
VESK_ENUM_NAMES(UITweenTrigger::IfInactive, DoNothing, Activate)
VESK_ENUM_NAMES(UITweenTrigger::Deactivate, AfterReverse, Never, AfterForward)

} // namespace Vesk
