/*
 * Lets scripts play picture sequences and animator states, and hands the end events of clips to
 * script functions. FindParts fetches the part that each sprite or animator widget drives, and the
 * keys bound through that part act on it. Events go the other way: a name given in Describe leads
 * to a method that calls the stored script function.
 */
#include "ui/widgets/animated/tweens/AnimationWidgets.h"

#include "host/binding/CallbackSetter.h"
#include "platform/animation/Animator.h"
#include "platform/widgets/sprites/UISpriteAnimation.h"

namespace Vesk {

VESK_LUA_COMPONENT(VUIAnimation, VUISprite);

void VUIAnimation::Bind(LuaBinding<VUIAnimation>& bind) {
    using Frames = UISpriteAnimation;
    auto frames = bind.Through(&VUIAnimation::uiAnim);
    frames.Method("SetPixelSnap", &Frames::SetPixelSnap);
    // Enables the component before the rewind, so a script can also restart a sequence that has
    // been switched off.
    frames.Method("Reset", [](Frames& self) {
        self.SetEnabled(true);
        self.Reset();
    });
    frames.Method("IsPlaying", &Frames::IsPlaying);
    frames.Read("isPlaying", &Frames::IsPlaying);
    frames.Property("namePrefix", &Frames::NamePrefix, &Frames::SetNamePrefix);
    frames.Property("framerate", &Frames::FramesPerSecond, &Frames::SetFramesPerSecond);
}

void VUIAnimation::FindParts() {
    VUISprite::FindParts();
    // Adds the component when the object has none, so the keys bound through it have a target.
    uiAnim = &Owner().GetOrAdd<UISpriteAnimation>();
}

VESK_LUA_COMPONENT(VUIAnimationEvent, VUIWidget);

void VUIAnimationEvent::Describe(Fields<VUIAnimationEvent>& fields) {
    // Clips may use either name; both end in the same script function.
    fields.Method("AnimationEvent1", &VUIAnimationEvent::EveAnimEnd);
    fields.Method("EveAnimEnd", &VUIAnimationEvent::EveAnimEnd);
}

void VUIAnimationEvent::Bind(LuaBinding<VUIAnimationEvent>& bind) {
    // Scripts rely on this: the function is held until it is replaced, even once the widget's
    // table is gone, and a clip still ending then calls it.
    BindCallbackSetter(bind, "AddEndEvent", &VUIAnimationEvent::_pfuncEndEvent, OnUnbind::Keep);
}

VESK_LUA_COMPONENT(VUIAnimator, VUIWidget);

void VUIAnimator::Describe(Fields<VUIAnimator>& fields) {
    fields.Method("EventAnimationEnd", &VUIAnimator::EventAnimationEnd);
}

void VUIAnimator::Bind(LuaBinding<VUIAnimator>& bind) {
    auto animator = bind.Through(&VUIAnimator::m_animator);
    animator.Method("Play", [](Animator& self, std::string_view state) { self.Play(state); });
    animator.Method("SetBoll", [](Animator& self, std::string_view name, bool value) {
        self.SetBool(name, value);
    });
    BindCallbackSetter(bind, "AddEventAnimationEnd", &VUIAnimator::m_eventEndIndex);
}

void VUIAnimator::FindParts() {
    VUIWidget::FindParts();
    m_animator = Owner().Get<Animator>();
}

void VUIAnimator::OnCreate() {
    VUIWidget::OnCreate();
    // The widget lives on without an animator; Play and SetBoll then only warn, as they are bound
    // through the missing part.
    if (!m_animator) {
        Log::Error("missing component 'Animator'!!!");
    }
}

} // namespace Vesk
