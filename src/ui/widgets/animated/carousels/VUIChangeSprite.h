#pragma once

#include "platform/scene/Component.h"

namespace Vesk {

// Shows one of two objects at random, the first five times in nine.
class VUIChangeSprite : public Component {
public:
    static void Describe(Fields<VUIChangeSprite>& fields);

protected:
    void OnCreate() override;

private:
    Ref<SceneObject> tranf1;
    Ref<SceneObject> tranf2;
};

} // namespace Vesk
