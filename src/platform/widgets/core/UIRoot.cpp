/*
 * Scales each root's object so that interface units fit the screen, and drives the sizing step of
 * each frame. ActiveHeight derives the height in units from the scaling style, and FitToScreen
 * turns it into a scale. UpdateAll refits the enabled roots, then raises ScreenResized, then runs
 * the follow step, so listeners and that step see the new scales.
 */
#include "platform/widgets/core/UIRoot.h"

#include "platform/base/Screen.h"
#include "platform/scene/Declare.h"

namespace Vesk {
namespace {

#ifdef __ANDROID__
constexpr bool kIsMobile = true;
#else
constexpr bool kIsMobile = false;
#endif

// At this density a unit of a pixel-perfect interface is a pixel.
constexpr float kPlainDpi = kIsMobile ? 160 : 96;
// Keeps the height that FitToScreen divides by above zero, whatever the settings say.
constexpr int kLeastHeight = 2;

std::vector<UIRoot*> runningRoots;
void (*followStep)() = nullptr;

} // namespace

VESK_COMPONENT(UIRoot, Component);

void UIRoot::Describe(Fields<UIRoot>& fields) {
    fields.Add("scalingStyle", &UIRoot::_scaling);
    fields.Add("manualWidth", &UIRoot::_manualWidth);
    fields.Add("manualHeight", &UIRoot::_manualHeight);
    fields.Add("minimumHeight", &UIRoot::_minimumHeight);
    fields.Add("maximumHeight", &UIRoot::_maximumHeight);
    fields.Add("adjustByDpi", &UIRoot::_adjustByDpi);
}

void UIRoot::OnEnable() {
    runningRoots.push_back(this);
    FitToScreen();
}

void UIRoot::OnDisable() {
    std::erase(runningRoots, this);
}

Signal<>& UIRoot::ScreenResized() {
    static Signal<> signal;
    return signal;
}

void UIRoot::SetFollowStep(void (*step)()) {
    followStep = step;
}

void UIRoot::UpdateAll() {
    for (UIRoot* root : runningRoots) {
        root->FitToScreen();
    }
    const glm::ivec2 size{Screen::Width(), Screen::Height()};
    // Starts out as the current size, so the first call raises no signal.
    static glm::ivec2 lastSize = size;
    if (std::exchange(lastSize, size) != size) {
        ScreenResized().Emit();
    }
    if (followStep != nullptr) {
        followStep();
    }
}

UIRoot* UIRoot::First() {
    return runningRoots.empty() ? nullptr : runningRoots.front();
}

// Under FixedWidth with a manual size of 1280 by 720, an aspect of 1.6 gives 800, while an aspect
// of 2 gives 640, which is raised to 720.
int UIRoot::ActiveHeight() const {
    int height = Screen::Height();
    if (_scaling == Scaling::FixedSize || (_scaling == Scaling::FixedSizeOnMobiles && kIsMobile)) {
        height = _manualHeight;
    } else if (_scaling == Scaling::FixedWidth) {
        // The manual height stays in view too, which is all that the scripts' screen fit sets.
        height = std::max(Math::RoundToInt(_manualWidth / double{Screen::Aspect()}), _manualHeight);
    } else {
        // A density of zero or less skips the division. On Android, 1920 pixels at 320 dpi become
        // 960 units.
        if (_adjustByDpi && Screen::Dpi() > 0) {
            height = Math::RoundToInt(height * double{kPlainDpi} / Screen::Dpi());
        }
        // The inner maximum keeps the range valid when the maximum is set below the minimum; the
        // minimum then wins.
        height = Math::Clamp(height, _minimumHeight, std::max(_minimumHeight, _maximumHeight));
    }
    return std::max(height, kLeastHeight);
}

Vector2 UIRoot::ActiveSize() const {
    return Vector2{Screen::Aspect(), 1} * static_cast<float>(ActiveHeight());
}

float UIRoot::PixelSize() const {
    return static_cast<float>(ActiveHeight()) / static_cast<float>(Screen::Height());
}

void UIRoot::FitToScreen() {
    const Vector3 scale(2 / static_cast<float>(ActiveHeight()));
    if (Owner().LocalScale() != scale) {
        Owner().SetLocalScale(scale);
    }
}

} // namespace Vesk
