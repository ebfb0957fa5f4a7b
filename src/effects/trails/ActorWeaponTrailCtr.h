#pragma once

#include "platform/scene/Component.h"

namespace Vesk {

class WeaponTrail;

// Holds an actor's weapon trail, and switches it on for the time of a swing.
class ActorWeaponTrailCtr final : public Component {
public:
    // Replaces the trail by that of the object, hung under the actor's bone of that name or else
    // under the actor. An object without a trail only removes the old one.
    void AttachWeaponTrail(SceneObject* objTrail, std::string_view szPartName);
    // Destroys the trail's object.
    void ClearMeshTrail();
    void DettachWeaponTrail() { ClearMeshTrail(); }

    void ActiveTrail(float time, float delay);
    // Also cancels one that is waiting out its delay.
    void DeactiveTrail();

protected:
    void OnAfterFrame() override;

private:
    void Activate();

    Ref<WeaponTrail> _trail;
    float fTime = 0;
    float fDelay = 0; // what is left
    float fExeTime = 0;
    bool bActive = false;
};

} // namespace Vesk
