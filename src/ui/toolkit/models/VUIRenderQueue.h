#pragma once

#include "platform/scene/Component.h"

namespace Vesk {

class UIWidget;

// Lifts the shared material of the first renderer below it over the draw call of the widget above.
class VUIRenderQueue : public Component {
public:
    static void Describe(Fields<VUIRenderQueue>& fields);

protected:
    void OnFrame() override;

private:
    Ref<UIWidget> widget;
    bool runOnlyOnce = true;
    int rendererQOffset = 100;
    int _dwDefaultQ = 4000; // without a widget

    bool _hasWaited = false;
};

// Does nothing; templates may name it.
class VUIRoleModelManager : public Component {};

} // namespace Vesk
