#pragma once

#include "ui/widgets/basic/VUISprite.h"

namespace Vesk {

class AlphaTween;
class PositionTween;
class RotationTween;
class ScaleTween;
class UITween;

// Each of these lets scripts drive one kind of toolkit tween on its object, and warns at creation
// when that is missing. Making any but the last visible enables the object's first tween.

// For a TransformTween.
class VUITweener : public VUIWidget {
public:
    static void Bind(LuaBinding<VUITweener>& bind);

    void SetVisible(bool visible) override;

protected:
    void FindParts() override;
    void OnCreate() override;
    virtual void OnFinished() { _indexOnFinished.Call(); }

    Ref<UITween> _tw;

private:
    LuaCallback _indexOnFinished;
};

class VUITweenAlpha : public VUISprite {
public:
    static void Bind(LuaBinding<VUITweenAlpha>& bind);

    void SetVisible(bool visible) override;

protected:
    void FindParts() override;
    void OnCreate() override;

private:
    void OnFinished() { _tweenEnd.Call(); }

    Ref<AlphaTween> _tweenAlpha;
    LuaCallback _tweenEnd;
};

class VUITweenPosition : public VUIWidget {
public:
    static void Bind(LuaBinding<VUITweenPosition>& bind);

    void SetVisible(bool visible) override;

protected:
    void FindParts() override;
    void OnCreate() override;

private:
    // Unlike the others' functions, this one is called only once.
    void OnFinished() { _tweenUrl.Take().Call(); }

    Ref<PositionTween> _tweenPos;
    LuaCallback _tweenUrl;
};

class VUITweenRotation : public VUIWidget {
public:
    static void Bind(LuaBinding<VUITweenRotation>& bind);

    void SetVisible(bool visible) override;

protected:
    void FindParts() override;
    void OnCreate() override;

private:
    Ref<RotationTween> _tweenRot;
};

class VUITweenScale : public VUIWidget {
public:
    static void Bind(LuaBinding<VUITweenScale>& bind);

protected:
    void FindParts() override;
    void OnCreate() override;

private:
    void OnFinished() { _tweenUrl2.Call(); }

    Ref<ScaleTween> _tweenscal;
    LuaCallback _tweenUrl2;
};

} // namespace Vesk
