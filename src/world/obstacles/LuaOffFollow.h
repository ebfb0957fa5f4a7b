#pragma once

#include "platform/scene/Component.h"

namespace Vesk {

// Keeps its object at the world position of another.
class LuaOffFollow : public Component {
public:
    static void Describe(Fields<LuaOffFollow>& fields);

    void SetTarget(SceneObject* target);

protected:
    void OnAfterFrame() override;

private:
    Ref<SceneObject> _target;
};

} // namespace Vesk
