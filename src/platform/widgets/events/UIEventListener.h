#pragma once

#include "platform/widgets/events/Handler.h"
#include "platform/widgets/events/PointerListener.h"

#include <string>

namespace Vesk {

// Passes its object's pointer events to code that lives elsewhere.
class UIEventListener : public Component, public PointerListener {
public:
    // The object's listener, added when it has none.
    static UIEventListener& On(SceneObject& object);

    // Whatever the receiver wants to know the object by.
    std::string parameter;

    // Each gets the listener's object first.
    Handler<SceneObject&> onClick;
    Handler<SceneObject&, bool> onHover;
    Handler<SceneObject&, bool> onPress;
    Handler<SceneObject&, Vector2> onDrag;
    Handler<SceneObject&> onDragEnd;

    void OnClick() override { onClick(Owner()); }
    void OnHover(bool isOver) override { onHover(Owner(), isOver); }
    void OnPress(bool isPressed) override { onPress(Owner(), isPressed); }
    void OnDrag(Vector2 delta) override { onDrag(Owner(), delta); }
    void OnDragEnd() override { onDragEnd(Owner()); }
};

} // namespace Vesk
