#pragma once

#include "platform/scene/Component.h"
#include "platform/widgets/events/PointerListener.h"

namespace Vesk {

// Lets the arrow keys and Tab move the selection from this control, and Return click it.
class UIKeyNavigation : public Component, public PointerListener {
public:
    static void Describe(Fields<UIKeyNavigation>& fields);

    void OnKey(Key key) override;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnStart() override;

private:
    SceneObject* TargetOf(Key key) const;
    SceneObject* Towards(const Ref<SceneObject>& named, Vector2 direction) const;

    Ref<SceneObject> _up;
    Ref<SceneObject> _down;
    Ref<SceneObject> _left;
    Ref<SceneObject> _right;
    // Whether a direction without a named object leads to the nearest control that way.
    bool _automatic = true;
    bool _startsSelected = false;
};

} // namespace Vesk
