#pragma once

#include "ui/widgets/notices/bars/VUISliderBar.h"

namespace Vesk {

class UISprite;

// A bar that is set at once, glides to a value or fills with time. An effect follows its edge.
class VUIProgressBar : public VUISliderBar {
public:
    static void Describe(Fields<VUIProgressBar>& fields);
    static void Bind(LuaBinding<VUIProgressBar>& bind);

    void SetPercent(float fraction);
    void SetTweenPercent(float fraction);
    void AutoIncrease(float elapsed, float total);

protected:
    void FindParts() override;
    void OnStart() override;
    void OnFrame() override;

private:
    void Glide();
    void FillByTime();
    void MoveEffect();
    void ShowThumb(bool show);

    Ref<SceneObject> effect;
    // Where the effect stands at 0, and how far it travels.
    Vector3 epos{0};
    float sw = 0;
    float lastPer = 0;
    // The target while it glides.
    std::optional<float> svalue;
    bool IsAuto = false;
    float curTime = 0;
    float totalTime = 0;
};

// A bar with a second, filled sprite that is always slightly ahead.
class VUIProgressBar3 : public VUISliderBar {
public:
    static void Describe(Fields<VUIProgressBar3>& fields);
    static void Bind(LuaBinding<VUIProgressBar3>& bind);

    // Ignores a negative fraction.
    void SetPercentValue(float fraction);

private:
    Ref<UISprite> _sp;
};

} // namespace Vesk
