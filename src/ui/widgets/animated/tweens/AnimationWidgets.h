#pragma once

#include "ui/widgets/basic/VUISprite.h"

namespace Vesk {

class Animator;
class UISpriteAnimation;

// A sprite that steps through the pictures of its atlas whose names share a prefix.
class VUIAnimation : public VUISprite {
public:
    static void Bind(LuaBinding<VUIAnimation>& bind);

protected:
    void FindParts() override;

private:
    Ref<UISpriteAnimation> uiAnim;
};

// Passes the end events of the clips on its object to a script's function.
class VUIAnimationEvent : public VUIWidget {
public:
    static void Describe(Fields<VUIAnimationEvent>& fields);
    static void Bind(LuaBinding<VUIAnimationEvent>& bind);

private:
    void EveAnimEnd() { _pfuncEndEvent.Call(); }

    LuaCallback _pfuncEndEvent;
};

// Lets scripts drive the animator on its object, and hear the end events of its clips.
class VUIAnimator : public VUIWidget {
public:
    static void Describe(Fields<VUIAnimator>& fields);
    static void Bind(LuaBinding<VUIAnimator>& bind);

protected:
    void FindParts() override;
    void OnCreate() override;

private:
    void EventAnimationEnd() { m_eventEndIndex.Call(); }

    Ref<Animator> m_animator;
    LuaCallback m_eventEndIndex;
};

} // namespace Vesk
