#pragma once

#include "platform/math/Vector.h"
#include "platform/scene/Component.h"
#include "platform/scene/Layers.h"
#include "platform/widgets/events/UIPointer.h"

#include <optional>

namespace Vesk {

class Camera;
struct Touch;

// Makes the camera on its object deliver pointer and key events (see PointerListener) to the
// colliders that it sees. With several, the one drawn last gets the first try.
class UICamera : public Component {
public:
    struct Hit {
        Ref<SceneObject> object;
        Vector3 point{0};
    };

    static void Describe(Fields<UICamera>& fields);

    // The frame's event step.
    static void ProcessEvents();

    // The enabled one that is drawn last; its settings hold for all. None when there is none.
    static UICamera* Main();
    static Camera* MainCamera();
    // The camera of the event being delivered; at any other time, the main one.
    static Camera* CurrentCamera();
    static UICamera* FindForLayer(int layer);

    // Whether a collider of the interface lies under that screen position. Sets LastHit.
    static bool Raycast(Vector2 screenPosition);
    static const Hit& LastHit();

    // The pointer whose event is being delivered, or none.
    static const UIPointer* CurrentPointer();
    // That pointer's position, or the mouse's.
    static Vector2 PointerPosition();
    // Where that position meets the object's own xy plane, in the object's space.
    static std::optional<Vector2> PointerIn(const SceneObject& space);

    static SceneObject* HoveredObject();
    // It gets the keys. A press selects what it hits, or nothing.
    static SceneObject* SelectedObject();
    static void SetSelectedObject(SceneObject* object);
    // Selects the object and treats it as hovered until the mouse moves.
    static void Highlight(SceneObject& object);
    static bool IsHighlighted(const SceneObject& object) { return HoveredObject() == &object; }
    static bool IsPressed(const SceneObject& object);
    static bool IsDragging();
    // Whether a finger has held its press still for the long-press delay: at once, or in the
    // events of its lift.
    static bool IsHolding();
    // Says that a note shows for the hold under way, so that its lift clicks nothing.
    static void TakeHold();
    // Whether that pointer pressed an object in this frame's events; -1 asks for any.
    static bool isTouchHitUI(int fingerId);
    // The same for a touch of the input, the left button among them.
    static bool IsTouchOnUI(const Touch& touch);

    // Tells the object that it was clicked.
    static void SendClick(SceneObject& object);

    Camera* GetCamera() const;
    // Without it every finger is pointer 1, and only the first is followed.
    void SetAllowMultiTouch(bool allow) { _allowMultiTouch = allow; }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class PointerRouter;

    // Like Raycast, and gives the camera that saw the hit.
    static UICamera* Pick(Vector2 screenPosition);
    std::optional<Hit> FrontmostAt(Vector2 screenPosition) const;

    LayerMask _eventMask = kAllLayers;
    bool _allowMultiTouch = true;
    // In pixels: how far the mouse moves a press before it is a drag. It is no longer a click
    // beyond TapReach, and a finger's drag starts halfway there.
    float _mouseDragThreshold = 4;
    float _tooltipDelay = 1;
    // Seconds that a finger holds an object still before it hovers it and shows its tip.
    float _longPressDelay = 0.5f;
};

} // namespace Vesk
