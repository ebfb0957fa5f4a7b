#pragma once

#include "platform/widgets/core/UIWidgetContainer.h"

namespace Vesk {

// A component that arranges its children. It does so at its start and whenever it is enabled again,
// after that frame's updates, and stays disabled in between.
class UILayout : public UIWidgetContainer {
public:
    static void Describe(Fields<UILayout>& fields);

    virtual void Reposition() = 0;
    // True asks for a layout after this frame's updates; false changes nothing.
    virtual void SetRepositionNow(bool repositionNow);

protected:
    void OnStart() override;
    void OnAfterFrame() override;

    // Moves the object inside its panel's clip region, and tells that panel's scroll view.
    void KeepWithinPanel();
};

} // namespace Vesk
