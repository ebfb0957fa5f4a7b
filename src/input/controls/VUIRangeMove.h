#pragma once

#include "platform/math/Vector.h"
#include "ui/framework/VUIWidget.h"

namespace Vesk {

class UISprite;

// A drag pad: a handle that follows the first touch within a rectangle or a circle, and tells the
// script how far it is from where it began. The pad is measured once, at its start.
class VUIRangeMove : public VUIWidget {
public:
    static void Describe(Fields<VUIRangeMove>& fields);
    static void Bind(LuaBinding<VUIRangeMove>& bind);

protected:
    void OnStart() override;
    void OnFrame() override;

private:
    static constexpr int kRectangle = 0;
    static constexpr int kCircle = 1;

    bool IsInRange(Vector2 pixel) const;
    Vector2 NearestInRange(Vector2 pixel) const;
    void MoveHandle(Vector2 pixel);

    Ref<UISprite> Opeimg; // the handle
    Ref<UISprite> Bgimg;
    // Any other than the two shapes makes the pad inert.
    int RangeType = kRectangle;
    LuaCallback _funcEvent;

    // In interface units: where the handle began, and half the background's width.
    Vector2 _opeimgLocalPos{0, 0};
    float _width = 0;
    // In screen pixels: the circle, and the rectangle's top right and bottom left corners.
    Vector2 _centerScreenPos{0, 0};
    float _circleScreenR = 0;
    Vector2 _pos2{0, 0};
    Vector2 _pos3{0, 0};

    // Scripts rely on this: once a touch has been inside, any touch anywhere moves the handle.
    bool _mouseInRange = false;
    Vector2 _lastScreenPos{0, 0};
};

} // namespace Vesk
