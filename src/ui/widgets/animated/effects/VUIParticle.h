#pragma once

#include "ui/framework/VUIWidget.h"

namespace Vesk {

class UIParticle;
class VUIEffect;

// Plays the effect that the UIParticle on its object draws among the widgets.
class VUIParticle : public VUIWidget {
public:
    static void Describe(Fields<VUIParticle>& fields);
    static void Bind(LuaBinding<VUIParticle>& bind);

    void PlayEffect(float delay, float playTime);
    void StopEffect();
    // Hands its object back to the effect pools after that time.
    void AutoDestroy(float seconds);

protected:
    void FindParts() override;

private:
    void ReturnToPool();

    Ref<UIParticle> _uiParticle;
    Ref<VUIEffect> m_effect;
};

} // namespace Vesk
