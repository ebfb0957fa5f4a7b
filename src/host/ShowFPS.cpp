/*
 * Counts frames in a meter at all times, but draws the rate only while bShowFPS is set.
 */
#include "host/ShowFPS.h"

#include "platform/base/Screen.h"
#include "platform/render/gui/Gui.h"
#include "platform/scene/Declare.h"

namespace Vesk {
namespace {

// From the screen's top right corner.
constexpr Rect kLabelArea{-150, 120, 200, 200};

} // namespace

VESK_COMPONENT(ShowFPS, Component);

void ShowFPS::Describe(Fields<ShowFPS>& fields) {
    fields.Add("bShowFPS", &ShowFPS::bShowFPS);
}

void ShowFPS::OnGui() {
    if (bShowFPS) {
        Rect area = kLabelArea;
        // On a screen 1920 wide the label starts at 1920 - 150 = 1770.
        area.x += static_cast<float>(Screen::Width());
        Gui::Label(area, fmt::format("{:.2f}", _meter.Fps()));
    }
}

} // namespace Vesk
