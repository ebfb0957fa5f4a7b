#pragma once

#include "platform/scene/Component.h"

namespace Vesk {

// Plays and destroys a part of an effect on timers.
class Delay_Ori : public Component {
public:
    static void Describe(Fields<Delay_Ori>& fields);

    // These two start and cancel the timers.
    void Begin();
    void Stop() { CancelAllCalls(); }
    // A child with timers of its own only begins them.
    virtual void Play(SceneObject& object, bool withChildren);

protected:
    void OnStart() override;

private:
    void PlayNow() { Play(Owner(), bEffectChild); }
    void DestroyObject();

    // Below 0 is never.
    float fDestroyTime = -1;
    float fDelayTime = 4;
    bool bEffectChild = false;
    bool bPlayOnStart = false;
};

} // namespace Vesk
