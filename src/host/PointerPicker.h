#pragma once

#include "platform/base/Ref.h"

namespace Vesk {

class LuaObject;
struct Ray;

// Tells the bound players, actors and entities when the pointer is over them or clicks them.
class PointerPicker {
public:
    void Update();

private:
    void PointAt(LuaObject& object);
    void LeaveUnlessStillHit(const Ray& ray);

    Ref<LuaObject> lastLuaObject;
};

} // namespace Vesk
