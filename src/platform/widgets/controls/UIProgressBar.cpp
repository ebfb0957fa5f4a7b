/*
 * Turns a stored number into the drawn share of a foreground widget and the place of a thumb.
 * Value clamps and rounds the raw number on each read, so a later change of limits or steps also
 * acts on a value that is already set. Changes lead to Refresh, which asks the virtual
 * ShownStretch what to show and passes it to ShowStretch and PlaceThumb. A subclass can thus
 * change the picture through ShownStretch, without caring about direction.
 */
#include "platform/widgets/controls/UIProgressBar.h"

#include "platform/scene/Declare.h"
#include "platform/widgets/sprites/UIImage.h"

namespace Vesk {

VESK_COMPONENT(UIProgressBar, UIWidgetContainer);

void UIProgressBar::Describe(Fields<UIProgressBar>& fields) {
    fields.Add("value", &UIProgressBar::_value);
    fields.Add("numberOfSteps", &UIProgressBar::_numberOfSteps);
    fields.Add("direction", &UIProgressBar::_direction);
    fields.Add("foreground", &UIProgressBar::_foreground);
    fields.Add("background", &UIProgressBar::_background);
    fields.Add("thumb", &UIProgressBar::_thumb);
    fields.Add("onChange", &UIProgressBar::onChange);
    fields.Method("SetValue", &UIProgressBar::SetValue);
}

void UIProgressBar::OnStart() {
    // A foreground that came in through the fields has no connection yet. Setting it to itself
    // makes one and draws the first state.
    SetForeground(Foreground());
}

float UIProgressBar::Value() const {
    const float value = Math::Clamp(_value, _minValue, _maxValue);
    if (_numberOfSteps < 2) {
        return value;
    }
    const auto gaps = static_cast<float>(_numberOfSteps - 1);
    // With 5 steps there are 4 gaps, so 0.6 becomes Round(2.4) / 4 = 0.5. The grid counts from 0,
    // not from _minValue.
    return Math::Round(value * gaps) / gaps;
}

void UIProgressBar::SetValue(float value) {
    const float before = Value();
    _value = Math::Clamp(value, _minValue, _maxValue);
    // Compares the rounded values: with 5 steps, going from 0.5 to 0.55 is stored but neither
    // redraws nor raises onChange.
    if (Value() != before) {
        Refresh();
        Raise(onChange, Value());
    }
}

void UIProgressBar::SetNumberOfSteps(int steps) {
    _numberOfSteps = steps;
    Refresh();
}

UIWidget* UIProgressBar::Foreground() const {
    return _foreground.Get();
}

void UIProgressBar::SetForeground(UIWidget* foreground) {
    // Disconnecting first keeps an old foreground from refreshing this bar, and leaves one
    // connection when the same widget is set again.
    if (_foreground) {
        _foreground->resized.Disconnect(*this);
    }
    _foreground = foreground;
    if (foreground) {
        foreground->resized.Connect(*this, [this] { Refresh(); });
    }
    Refresh();
}

UIWidget* UIProgressBar::Background() const {
    return _background.Get();
}

SceneObject* UIProgressBar::Thumb() const {
    return _thumb.Get();
}

void UIProgressBar::SetAlpha(float alpha) {
    for (UIWidget* part :
         {Foreground(), Background(), _thumb ? _thumb->Get<UIWidget>() : nullptr}) {
        if (part) {
            part->SetAlpha(alpha);
        }
    }
}

bool UIProgressBar::IsHorizontal() const {
    return _direction == Direction::LeftToRight || _direction == Direction::RightToLeft;
}

bool UIProgressBar::IsReversed() const {
    return _direction == Direction::RightToLeft || _direction == Direction::TopToBottom;
}

float UIProgressBar::ShareAt(Vector2 point) const {
    const UIEdges edges = _foreground->LocalEdges();
    // Needs a foreground. On a bar from -100 to 100, x = 50 gives 150 / 200 = 0.75, or 0.25 when
    // reversed. The minimum of 1 avoids dividing by zero on a flat foreground.
    const float share = IsHorizontal() ? (point.x - edges.left) / std::max(edges.Width(), 1.0f)
                                       : (point.y - edges.bottom) / std::max(edges.Height(), 1.0f);
    return IsReversed() ? 1 - share : share;
}

void UIProgressBar::Refresh() {
    if (_foreground) {
        const Stretch stretch = ShownStretch();
        ShowStretch(stretch);
        PlaceThumb(IsReversed() ? 1 - stretch.thumb : stretch.thumb);
    }
}

void UIProgressBar::ShowStretch(const Stretch& stretch) {
    auto* image = Cast<UIImage>(Foreground());
    // A filled image has a single amount, so only the stretch's end counts here. Fill directions
    // other than the two straight ones are kept.
    if (image && image->Type() == ImageType::Filled) {
        const FillDirection fill = image->GetFillDirection();
        if (fill == FillDirection::Horizontal || fill == FillDirection::Vertical) {
            image->SetFillDirection(IsHorizontal() ? FillDirection::Horizontal
                                                   : FillDirection::Vertical);
            image->SetInverted(IsReversed());
        }
        image->SetFillAmount(stretch.end);
        return;
    }
    // Reversing mirrors the stretch and swaps its ends: 0.2 to 0.5 becomes 0.5 to 0.8.
    const float low = IsReversed() ? 1 - stretch.end : stretch.begin;
    const float high = IsReversed() ? 1 - stretch.begin : stretch.end;
    _foreground->SetDrawRegion(IsHorizontal() ? UIEdges{low, 0, high, 1}
                                              : UIEdges{0, low, 1, high});
}

void UIProgressBar::PlaceThumb(float share) {
    if (!_thumb) {
        return;
    }
    const Vector2 point = _foreground->LocalEdges().PointAt(IsHorizontal() ? Vector2(share, 0.5f)
                                                                           : Vector2(0.5f, share));
    // The thumb need not share a parent with the foreground, so the point goes through world
    // space. Its own z is kept below.
    const Vector3 world = _foreground->Owner().PointToWorld({point, 0});
    const Vector3 local = _thumb->Parent() ? _thumb->Parent()->PointToLocal(world) : world;
    _thumb->SetLocalPosition(
        {Math::Round(local.x), Math::Round(local.y), _thumb->LocalPosition().z});
}

} // namespace Vesk
