#pragma once

#include "platform/math/Vector.h"
#include "platform/widgets/events/Handler.h"

namespace Vesk {

class UIPanel;

// Eases a panel's object to a local position while its clip region stays where it is on screen.
class UIPanelSpring : public Component {
public:
    // With the object's spring, or a new one. Drops that spring's onFinished.
    static UIPanelSpring& Begin(SceneObject& panelObject, const Vector3& target, float strength);
    // One step of such a move.
    static void Shift(SceneObject& panelObject, const Vector3& offset);

    const Vector3& Target() const { return _target; }
    // The remaining way shrinks by a factor of e this many times a second.
    void SetStrength(float strength) { _strength = strength; }

    Handler<> onFinished;

protected:
    void OnFrame() override;

private:
    Vector3 _target{0};
    float _strength = 10;
};

} // namespace Vesk
