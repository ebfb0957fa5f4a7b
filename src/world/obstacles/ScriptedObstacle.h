#pragma once

#include "host/binding/LuaObject.h"

namespace Vesk {

// Marks a place where the scripts make something happen. They find it by name or by contact, and
// read its settings as keys. None of these changes the paths: that is what doors do.
class ScriptedObstacle : public LuaObject {
public:
    static void Describe(Fields<ScriptedObstacle>& fields);

    // Asks the scripts to read their obstacle data again.
    void LuaReloadObstacle();

protected:
    ScriptedObstacle() = default;

    // How much of a transition has passed; one that takes no time is over at once.
    static float Fraction(float elapsed, float length) { return length > 0 ? elapsed / length : 1; }
};

} // namespace Vesk
