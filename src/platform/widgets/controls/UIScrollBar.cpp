/*
 * Shows the value as a handle that travels over the part of the bar it does not cover.
 * ShownStretch maps the value to the handle's place, and Slide inverts that after Grab has set the
 * offset for the drag.
 */
#include "platform/widgets/controls/UIScrollBar.h"

#include "platform/scene/Declare.h"

namespace Vesk {

VESK_COMPONENT(UIScrollBar, UISlider);

namespace {

// However long the content, the handle stays large enough to grab.
constexpr float kShortestHandle = 0.1f;

} // namespace

void UIScrollBar::Describe(Fields<UIScrollBar>& fields) {
    fields.Add("barSize", &UIScrollBar::_barSize);
}

void UIScrollBar::SetBarSize(float size) {
    _barSize = size;
    Refresh();
}

float UIScrollBar::HandleLength() const {
    return std::max(BarSize(), kShortestHandle);
}

UIProgressBar::Stretch UIScrollBar::ShownStretch() const {
    const float length = HandleLength();
    const float begin = Value() * (1 - length);
    return {begin, begin + length, begin + length / 2};
}

void UIScrollBar::Grab(float share) {
    const Stretch handle = ShownStretch();
    const bool onHandle = share >= handle.begin && share <= handle.end;
    // Holding the offset keeps a grabbed handle from jumping its middle to the pointer.
    _grabOffset = onHandle ? share - handle.thumb : 0;
    if (!onHandle) {
        Slide(share);
    }
}

void UIScrollBar::Slide(float share) {
    const float length = HandleLength();
    if (length < 1) {
        // With length 0.2 and no offset, 0.5 gives (0.5 - 0.1) / 0.8 = 0.5. A full-length handle
        // has no travel to divide by.
        SetValue((share - _grabOffset - length / 2) / (1 - length));
    }
}

} // namespace Vesk
