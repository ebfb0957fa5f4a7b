#pragma once

#include "platform/base/EnumNames.h"
#include "platform/widgets/core/UIGeometry.h"
#include "platform/widgets/core/UIWidgetContainer.h"
#include "platform/widgets/events/EventList.h"

namespace Vesk {

class UIWidget;

// Shows a value from 0 to 1 by how much of its foreground is drawn, and by where its thumb stands.
class UIProgressBar : public UIWidgetContainer, public EventSender<UIProgressBar> {
public:
    enum class Direction { LeftToRight, RightToLeft, BottomToTop, TopToBottom };

    static void Describe(Fields<UIProgressBar>& fields);

    // The nearest step, when there are two or more.
    float Value() const;
    // Keeps it between MinValue and MaxValue.
    void SetValue(float value);
    float MinValue() const { return _minValue; }
    void SetMinValue(float value) { _minValue = value; }
    float MaxValue() const { return _maxValue; }
    void SetMaxValue(float value) { _maxValue = value; }
    int NumberOfSteps() const { return _numberOfSteps; }
    void SetNumberOfSteps(int steps);

    UIWidget* Foreground() const;
    void SetForeground(UIWidget* foreground);
    UIWidget* Background() const;
    SceneObject* Thumb() const;
    // Sets the alpha of all three.
    void SetAlpha(float alpha);

    // Brings the foreground and the thumb up to date at once.
    void Refresh();

    EventList onChange;

protected:
    // A stretch of the bar, in shares of its length from where the value is 0.
    struct Stretch {
        float begin;
        float end;
        float thumb;
    };

    void OnStart() override;

    virtual Stretch ShownStretch() const { return {0, Value(), Value()}; }
    // The share of the bar's length at a point of the foreground's space; not clamped.
    float ShareAt(Vector2 point) const;
    bool IsHorizontal() const;
    bool IsReversed() const;

private:
    void ShowStretch(const Stretch& stretch);
    void PlaceThumb(float share);

    float _value = 1;
    float _minValue = 0;
    float _maxValue = 1;
    int _numberOfSteps = 0;
    Direction _direction = Direction::LeftToRight;
    Ref<UIWidget> _foreground;
    Ref<UIWidget> _background;
    Ref<SceneObject> _thumb;
};

VESK_ENUM_NAMES(UIProgressBar::Direction, LeftToRight, RightToLeft, BottomToTop, TopToBottom)

} // namespace Vesk
