#pragma once

#include "platform/math/Color.h"
#include "platform/scene/SceneObject.h"
#include "platform/widgets/tweens/UITween.h"

namespace Vesk {

class UIRect;

// A tween of one property from one value to another.
template <typename Tween, typename Value>
class UIValueTween : public UITween {
public:
    // Runs once from the present value, with the object's tween of this kind or a new one.
    static Tween& Begin(SceneObject& object, float duration, const Value& to) {
        Tween& tween = object.GetOrAdd<Tween>();
        tween.SetStartToCurrentValue();
        tween.SetTo(to);
        tween.RunOnce(duration);
        return tween;
    }

    const Value& From() const { return _from; }
    void SetFrom(const Value& from) { _from = from; }
    const Value& To() const { return _to; }
    void SetTo(const Value& to) { _to = to; }

    // The property itself.
    virtual Value CurrentValue() const = 0;
    virtual void SetCurrentValue(const Value& value) = 0;

    void SetStartToCurrentValue() override { _from = CurrentValue(); }
    void SetEndToCurrentValue() override { _to = CurrentValue(); }

protected:
    explicit UIValueTween(const Value& rest) : _from(rest), _to(rest) {}

    static void DescribeEnds(Fields<Tween>& fields) {
        fields.Add("from", &UIValueTween::_from);
        fields.Add("to", &UIValueTween::_to);
    }

    // In this form the ends are met exactly.
    void OnUpdate(float factor) override { SetCurrentValue(_from * (1 - factor) + _to * factor); }

private:
    Value _from;
    Value _to;
};

// Fades the object's widget or panel, else its material or light, else the first widget below it.
class AlphaTween : public UIValueTween<AlphaTween, float> {
public:
    static void Describe(Fields<AlphaTween>& fields);

    AlphaTween() : UIValueTween(1) {}

    float CurrentValue() const override;
    void SetCurrentValue(const float& alpha) override;

private:
    UIRect* RectToFade() const;

    mutable Ref<UIRect> _rect; // found on first use
};

// Colours the object's widget, else its material, else its light.
class ColorTween : public UIValueTween<ColorTween, Color> {
public:
    static void Describe(Fields<ColorTween>& fields);

    ColorTween() : UIValueTween(Color::kWhite) {}

    Color CurrentValue() const override;
    void SetCurrentValue(const Color& color) override;
};

// An anchored widget takes its anchors along.
class PositionTween : public UIValueTween<PositionTween, Vector3> {
public:
    static void Describe(Fields<PositionTween>& fields);

    PositionTween() : UIValueTween(Math::kZero) {}

    static void Place(SceneObject& object, const Vector3& position, bool worldSpace);

    void SetWorldSpace(bool worldSpace) { _worldSpace = worldSpace; }

    Vector3 CurrentValue() const override;
    void SetCurrentValue(const Vector3& position) override;

private:
    bool _worldSpace = false;
};

// Its values are local Euler angles; it turns the shorter way between the two rotations.
class RotationTween : public UIValueTween<RotationTween, Vector3> {
public:
    static void Describe(Fields<RotationTween>& fields);

    RotationTween() : UIValueTween(Math::kZero) {}

    Vector3 CurrentValue() const override { return Owner().LocalEuler(); }
    void SetCurrentValue(const Vector3& degrees) override { Owner().SetLocalEuler(degrees); }

protected:
    void OnUpdate(float factor) override;
};

class ScaleTween : public UIValueTween<ScaleTween, Vector3> {
public:
    static void Describe(Fields<ScaleTween>& fields);

    ScaleTween() : UIValueTween(Math::kOne) {}

    Vector3 CurrentValue() const override { return Owner().LocalScale(); }
    void SetCurrentValue(const Vector3& scale) override;

private:
    // Has the table above lay its rows out again as this one grows.
    bool _updateTable = false;
};

} // namespace Vesk
