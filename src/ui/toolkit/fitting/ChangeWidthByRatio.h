#pragma once

#include "platform/scene/Component.h"

namespace Vesk {

class UIWidget;

// Swells its widget from a narrow neck at the ratios 0 and 1 to the width of another at 0.5.
class ChangeWidthByRatio : public Component {
public:
    static void Describe(Fields<ChangeWidthByRatio>& fields);

    void SetRatio(float mRatio);

private:
    Ref<UIWidget> target;
};

} // namespace Vesk
