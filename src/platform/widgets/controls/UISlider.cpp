/*
 * Turns presses, drags and arrow keys into values of the bar. Events from the slider's own object
 * and from its parts meet in OnPress and OnDrag, which convert the pointer's place to a share of
 * the foreground for the virtual Grab and Slide. Keys bypass those two and step the value
 * directly.
 */
#include "platform/widgets/controls/UISlider.h"

#include "platform/input/Key.h"
#include "platform/scene/Declare.h"
#include "platform/widgets/core/UIWidget.h"
#include "platform/widgets/events/UICamera.h"
#include "platform/widgets/events/UIEventListener.h"

namespace Vesk {

VESK_COMPONENT(UISlider, UIProgressBar);

namespace {

constexpr float kKeyStep = 0.125f;

} // namespace

void UISlider::OnStart() {
    UIProgressBar::OnStart();
    ListenTo(Background() ? &Background()->Owner() : nullptr);
    ListenTo(Foreground() ? &Foreground()->Owner() : nullptr);
    ListenTo(Thumb());
}

void UISlider::ListenTo(SceneObject* part) {
    // The slider's own object is left out because its events arrive through PointerListener
    // already.
    if (part && part != &Owner()) {
        auto& listener = UIEventListener::On(*part);
        listener.onPress.Set(*this, [this](SceneObject&, bool isPressed) { OnPress(isPressed); });
        listener.onDrag.Set(*this, [this](SceneObject&, Vector2 delta) { OnDrag(delta); });
    }
}

std::optional<float> UISlider::PointerShare() const {
    // The foreground check also protects ShareAt, which uses the foreground unchecked.
    const auto point =
        IsEnabled() && Foreground() ? UICamera::PointerIn(Foreground()->Owner()) : std::nullopt;
    return point ? std::optional(ShareAt(*point)) : std::nullopt;
}

void UISlider::OnPress(bool isPressed) {
    if (const auto share = PointerShare(); share && isPressed) {
        Grab(*share);
    }
}

void UISlider::OnDrag(Vector2) {
    if (const auto share = PointerShare()) {
        Slide(*share);
    }
}

bool UISlider::IsMovedBy(Key key) const {
    return IsHorizontal() ? key == Key::Left || key == Key::Right
                          : key == Key::Down || key == Key::Up;
}

void UISlider::OnKey(Key key) {
    if (IsEnabled() && IsMovedBy(key)) {
        // Reversal flips the key's sense: Right lowers the value of a RightToLeft bar.
        const bool rises = (key == Key::Right || key == Key::Up) != IsReversed();
        // One key press moves one grid step, 0.25 with 5 steps.
        const float step =
            NumberOfSteps() > 1 ? 1 / static_cast<float>(NumberOfSteps() - 1) : kKeyStep;
        SetValue(Value() + (rises ? step : -step));
    }
}

} // namespace Vesk
