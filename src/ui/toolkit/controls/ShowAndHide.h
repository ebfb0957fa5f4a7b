#pragma once

#include "platform/scene/Component.h"
#include "platform/widgets/events/PointerListener.h"

namespace Vesk {

// A click shows or hides one object, and a second with it.
class btnHideAndShow : public Component, public PointerListener {
public:
    static void Describe(Fields<btnHideAndShow>& fields);

    void OnClick() override;

private:
    Ref<SceneObject> bkGround;
    Ref<SceneObject> bkGround1;
};

// Lets event lists show and hide its object.
class ToggleBtn : public Component {
public:
    static void Describe(Fields<ToggleBtn>& fields);

    void BtnHide();
    void BtnShow();
};

} // namespace Vesk
