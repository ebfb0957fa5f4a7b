#pragma once

#include "ui/framework/VUIWidget.h"

namespace Vesk {

class UISlider;

// The base of the bars that drive the toolkit slider on their object.
class VUISliderBar : public VUIWidget {
protected:
    void FindParts() override;

    // Limits a script's fraction.
    static float Limited(float fraction) { return std::min(fraction, intCeil); }

    Ref<UISlider> _slider;

private:
    static constexpr float intCeil = 1e8f;
};

} // namespace Vesk
