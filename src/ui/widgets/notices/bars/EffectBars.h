#pragma once

#include "ui/widgets/notices/bars/VUISliderBar.h"

namespace Vesk {

class UISprite;

// A filled sprite with an effect point at its edge, and two glows that can flash.
class VUIEffectBar : public VUIWidget {
public:
    static void Describe(Fields<VUIEffectBar>& fields);
    static void Bind(LuaBinding<VUIEffectBar>& bind);

    // With `isPlay` the glows play once and the point shows; without, they rest and it is hidden.
    void SetRate(float rate, bool isPlay);
    // Loops the background's glow.
    void Flash();

protected:
    void OnCreate() override;

private:
    Ref<SceneObject> m_EffectBackground;
    Ref<SceneObject> m_Forward;
    Ref<SceneObject> m_EffectForward;
    Ref<SceneObject> m_EffectPoint;
    float forwardRealWidth = 0;
};

// A health bar. A second sprite covers the lost part from the right: it catches up with a loss
// slowly, and with a gain at once.
class VUIEffectBloodBar : public VUISliderBar {
public:
    static void Describe(Fields<VUIEffectBloodBar>& fields);
    static void Bind(LuaBinding<VUIEffectBloodBar>& bind);

    // Without a slider it reads 0 and ignores writes.
    float Value() const;
    void SetValue(float value);

protected:
    void OnCreate() override;
    void OnFrame() override;

private:
    void OnValueChanged();

    float _changeTime = 0.5f;
    Ref<UISprite> _nextImg;
    bool _bChanging = false;
    // Seconds since the loss.
    float _fInternal = 0;
    float _startValue = 0;
    float _subValue = 0;
};

} // namespace Vesk
