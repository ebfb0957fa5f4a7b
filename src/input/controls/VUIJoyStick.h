#pragma once

#include "platform/math/Rect.h"
#include "platform/scene/Component.h"
#include "platform/widgets/events/PointerListener.h"

#include <optional>

namespace Vesk {

// The angle is in degrees, clockwise from up on the screen. The ratio is positive outside the dead
// zone and 1 from the radius on; a release is (0, -1).
using JoyStickUpdateEvt = void (*)(float angle, float offsetRatio);

// The floating on-screen joystick. Its object's box collider is the area to press; it is no widget,
// and scripts hear of it through the input manager. Distances are in screen pixels.
class VUIJoyStick : public Component, public PointerListener {
public:
    // Raised in every frame in which any joystick is pushed out of its dead zone.
    inline static JoyStickUpdateEvt joystickUpdateEvt = nullptr;

    static void Describe(Fields<VUIJoyStick>& fields);

    // Where the finger is, as seen from the centre.
    float Axis2Angle(bool inDegree) const;

    void OnPress(bool isPressed) override;

protected:
    void OnStart() override;
    void OnAfterFrame() override;
    void OnDisable() override;

private:
    static void Raise(float angle, float offsetRatio);

    std::optional<Vector2> TrackFinger();
    void BeginPress();
    void EndPress();
    void Follow(Vector2 finger);
    void ShowImages(const Vector3& position, float opacity) const;

    Ref<SceneObject> tra_pre;      // the thumb
    Ref<SceneObject> tra_preBgImg; // optional
    float alpha = 0;               // of both at rest
    float fl_minDis = 50;
    float fl_maxDis = 100;

    bool bool_InJoy = false;
    // The id of the finger that it follows: positions in the touch list shift as fingers lift.
    std::optional<int> _fingerId;
    // Around the last centre; only a touch inside it is followed.
    Rect rect_Joystick;
    Vector2 ve2_center{0, 0};
    Vector2 ve2_move{0, 0};
};

} // namespace Vesk
