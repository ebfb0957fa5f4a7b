#pragma once

#include "ui/framework/VUIWidget.h"
#include "ui/widgets/animated/drag/DragDirection.h"

namespace Vesk {

// Tells the script when a drag on it goes beyond a distance in pixels, and when it comes back.
class VUIDragDistance : public VUIWidget {
public:
    static void Describe(Fields<VUIDragDistance>& fields);
    static void Bind(LuaBinding<VUIDragDistance>& bind);

    void OnPress(bool isPressed) override;
    void OnDrag(Vector2 delta) override;

protected:
    void OnFrame() override;

private:
    struct Side {
        DragDirection direction;
        bool isBeyond = false;
    };

    struct Gesture {
        bool bInitPress = false;
        Vector2 dragdis{0};
        Side right{DragDirection::Right};
        Side left{DragDirection::Left};
        Side up{DragDirection::Up};
        Side down{DragDirection::Down};
    };

    // Reports one crossing at the most.
    void WatchAxis(float distance, float threshold, Side& positive, Side& negative);
    void Cross(Side& side);

    // 0 leaves that axis unwatched.
    float dragx = 0;
    float dragy = 0;

    Gesture _gesture;
    LuaCallback _pfnOnDragDistance;
};

} // namespace Vesk
