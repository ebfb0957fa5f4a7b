#pragma once

#include "ui/framework/VUIWidget.h"

#include <vector>

namespace Vesk {

// A short stack: each new item slides the older ones up, and the oldest are destroyed.
class VUICustomizedList : public VUIWidget {
public:
    static void Describe(Fields<VUICustomizedList>& fields);
    static void Bind(LuaBinding<VUICustomizedList>& bind);

    // The item itself is not moved.
    void AddItem(SceneObject& item);

private:
    void SlideUp(SceneObject& item) const;

    // How many it keeps beside the newest.
    int maxCount = 10;
    float padding = 42;

    std::vector<Ref<SceneObject>> list; // oldest first
};

} // namespace Vesk
