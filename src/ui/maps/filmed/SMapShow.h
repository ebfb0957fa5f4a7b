#pragma once

#include "platform/scene/Component.h"
#include "platform/widgets/events/PointerListener.h"

namespace Vesk {

// A click on its object folds a minimap's two backgrounds away, or brings them back.
class SMapShow : public Component, public PointerListener {
public:
    static void Describe(Fields<SMapShow>& fields);

    void OnClick() override;

private:
    Ref<SceneObject> bkGround;
    Ref<SceneObject> bkGround1;
};

} // namespace Vesk
