#pragma once

#include "platform/widgets/tweens/UITween.h"

namespace Vesk {

class UIRect;

// A tween that gives other objects a tween of its own kind and timing, so that they play in step.
class LinkedTween : public UITween {
public:
    static void Describe(Fields<LinkedTween>& fields);

protected:
    void OnEnable() override;

    // Adds the tweens, and has configure(Tween&) give each its ends. The easing is not passed on.
    template <typename Tween, typename Configure>
    void Link(Configure configure);
    virtual void Replay(UITween& follower) const;

private:
    std::vector<Ref<SceneObject>> mTweens;
    std::vector<Ref<UITween>> _followers;
};

// Fades the widget or panel on its object, else the first one below.
class LuaTweenAlpha : public LinkedTween {
public:
    static void Describe(Fields<LuaTweenAlpha>& fields);

    void SetStartToCurrentValue() override;
    void SetEndToCurrentValue() override;

protected:
    void OnCreate() override;
    void OnUpdate(float factor) override;
    void Replay(UITween& follower) const override;

private:
    UIRect* FindRect();

    float from = 1;
    float to = 1;
    Ref<UIRect> mRect;
};

// Slides its object in from an offset to where the template, or its anchor, has placed it.
class LuaTweenPosition : public LinkedTween {
public:
    static void Describe(Fields<LuaTweenPosition>& fields);

protected:
    void OnCreate() override;
    void OnUpdate(float factor) override;

private:
    bool WaitsForAnchor() const;
    void SetUp();

    Vector3 offset{0};
    bool worldSpace = false;
    std::optional<Vector3> orignTo; // none until it has been placed
};

} // namespace Vesk
