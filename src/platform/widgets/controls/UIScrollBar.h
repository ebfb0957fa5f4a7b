#pragma once

#include "platform/widgets/controls/UISlider.h"

namespace Vesk {

// A slider whose foreground is a handle as long as the share of the content that is in view.
class UIScrollBar : public UISlider {
public:
    static void Describe(Fields<UIScrollBar>& fields);

    // 1 when the content fits.
    float BarSize() const { return Math::Clamp01(_barSize); }
    void SetBarSize(float size);

protected:
    Stretch ShownStretch() const override;
    void Grab(float share) override;
    void Slide(float share) override;

private:
    float HandleLength() const;

    float _barSize = 1;
    float _grabOffset = 0; // from the handle's middle
};

} // namespace Vesk
