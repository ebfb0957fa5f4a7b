/*
 * Shows one tooltip beside the pointer and fades it in and out. Callers go through the static
 * Show, which sets the wanted state and, for a text, the size and place; OnFrame then moves the
 * alpha towards that state. UITooltipText turns the pointer's tooltip events into calls of Show.
 */
#include "platform/widgets/textcontrols/UITooltip.h"

#include "platform/base/Clock.h"
#include "platform/render/Camera.h"
#include "platform/scene/Declare.h"
#include "platform/widgets/events/UICamera.h"
#include "platform/widgets/text/UILabel.h"

namespace Vesk {

VESK_COMPONENT(UITooltip, Component);
VESK_COMPONENT(UITooltipText, Component);

namespace {

// In alpha per second: a full fade takes 1/8 = 0.125 seconds, in unscaled time.
constexpr float kFadePerSecond = 8;
// In pixels: clear of the mouse cursor.
constexpr Vector2 kPointerOffset{12, -20};

Ref<UITooltip> instance;

} // namespace

void UITooltip::Describe(Fields<UITooltip>& fields) {
    fields.Add("label", &UITooltip::_label);
    fields.Add("background", &UITooltip::_background);
    fields.Add("padding", &UITooltip::_padding);
}

void UITooltip::OnEnable() {
    instance = this;
    _isShown = false;
    if (auto* rect = Owner().Get<UIRect>()) {
        rect->SetAlpha(0);
    }
}

void UITooltip::OnFrame() {
    if (auto* rect = Owner().Get<UIRect>()) {
        rect->SetAlpha(Math::MoveTowards(rect->Alpha(), _isShown ? 1 : 0,
                                         kFadePerSecond * Clock::UnscaledDelta()));
    }
}

void UITooltip::Show(std::string_view text) {
    if (!instance || !instance->_label) {
        return;
    }
    // An empty text only clears the flag. The label keeps its last words, size and place, so that
    // they remain while the tooltip fades out.
    instance->_isShown = !text.empty();
    if (!text.empty()) {
        // Fit comes first, because PlaceAtPointer measures the label with its new text.
        instance->Fit(text);
        instance->PlaceAtPointer();
    }
}

// The object's origin is the top left corner.
void UITooltip::Fit(std::string_view text) {
    _label->SetOverflow(UILabel::Overflow::ResizeFreely);
    _label->SetRawPivot(UIPivot::TopLeft);
    _label->SetText(text);
    _label->Owner().SetLocalPosition({_padding.x, -_padding.y, 0});
    if (_background) {
        const Vector2 size = _label->LocalSize() + 2.0f * _padding;
        _background->SetRawPivot(UIPivot::TopLeft);
        _background->SetSize(Math::CeilToInt(size.x), Math::CeilToInt(size.y));
    }
}

void UITooltip::PlaceAtPointer() {
    const UICamera* events = UICamera::FindForLayer(Owner().Layer());
    if (!events) {
        return;
    }
    const Camera& camera = *events->GetCamera();
    const Vector2 size = _label->LocalSize() + 2.0f * _padding;
    const Vector3 origin = camera.WorldToScreenPoint(Owner().Position());
    const Vector3 extent = camera.WorldToScreenPoint(Owner().PointToWorld({size, 0})) - origin;

    const Rect view = camera.PixelArea();
    const Vector2 wanted = UICamera::PointerPosition() + kPointerOffset;
    // The corner is the top left one, so the tooltip reaches right and down from it. In a view 800
    // wide, a tooltip 200 wide wanted at x 712 moves back to 600; one 50 high wanted at y 10 rises
    // to 50. If it is larger than the view, the left and top edges win.
    const Vector2 corner(Math::Clamp(wanted.x, view.x, std::max(view.XMax() - extent.x, view.x)),
                         std::min(std::max(wanted.y, view.y + extent.y), view.YMax()));
    Owner().SetPosition(camera.ScreenToWorldPoint({glm::round(corner), origin.z}));
}

void UITooltipText::Describe(Fields<UITooltipText>& fields) {
    fields.Add("text", &UITooltipText::_text);
}

void UITooltipText::OnTooltip(bool show) {
    const bool shows = show && IsEnabled() && !_text.empty();
    UITooltip::Show(shows ? _text : "");
    if (shows) {
        UICamera::TakeHold();
    }
}

} // namespace Vesk
