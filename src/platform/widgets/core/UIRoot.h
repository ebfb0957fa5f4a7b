#pragma once

#include "platform/base/EnumNames.h"
#include "platform/base/Signal.h"
#include "platform/math/Vector.h"
#include "platform/scene/Component.h"

namespace Vesk {

// Scales its object so that the active height fills an orthographic camera of half height 1.
class UIRoot : public Component {
public:
    // Scripts know these by number.
    enum class Scaling { PixelPerfect, FixedSize, FixedSizeOnMobiles, FixedWidth };

    static void Describe(Fields<UIRoot>& fields);

    // Raised in the interface step of the first frame with a new screen size, after roots rescale.
    static Signal<>& ScreenResized();
    // The step that moves widgets after world objects. It runs in every frame, once the scene and
    // its cameras have moved and before the interface is built.
    static void SetFollowStep(void (*step)());
    // Fits every enabled root to the screen, and runs that step.
    static void UpdateAll();
    // The first enabled root, or none.
    static UIRoot* First();

    // The screen's height in interface units.
    int ActiveHeight() const;
    Vector2 ActiveSize() const;
    // Interface units per screen pixel.
    float PixelSize() const;

    Scaling ScalingStyle() const { return _scaling; }
    void SetScalingStyle(Scaling style) { Refit(_scaling, style); }
    int ManualHeight() const { return _manualHeight; }
    void SetManualHeight(int height) { Refit(_manualHeight, height); }
    int MinimumHeight() const { return _minimumHeight; }
    void SetMinimumHeight(int height) { Refit(_minimumHeight, height); }
    void SetManualWidth(int width) { Refit(_manualWidth, width); }
    void SetMaximumHeight(int height) { Refit(_maximumHeight, height); }
    // Keeps a pixel-perfect interface from shrinking on a dense screen.
    void SetAdjustByDpi(bool adjust) { Refit(_adjustByDpi, adjust); }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    template <typename T>
    void Refit(T& setting, T value) {
        setting = value;
        FitToScreen();
    }

    void FitToScreen();

    Scaling _scaling = Scaling::FixedSize;
    int _manualWidth = 1280;
    int _manualHeight = 720;
    int _minimumHeight = 320;
    int _maximumHeight = 1536;
    bool _adjustByDpi = false;
};

VESK_ENUM_NAMES(UIRoot::Scaling, PixelPerfect, FixedSize, FixedSizeOnMobiles, FixedWidth)

} // namespace Vesk
