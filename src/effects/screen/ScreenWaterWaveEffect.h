#pragma once

#include "effects/screen/PostEffectBase.h"

namespace Vesk {

// A ring of ripples that spreads over the picture. The component is enabled only while it does.
class ScreenWaterWaveEffect final : public PostEffectBase {
public:
    static void Describe(Fields<ScreenWaterWaveEffect>& fields);

    // Starts it, or starts it again.
    void Display();
    bool IsAvaliable() override;

protected:
    void OnEnable() override;
    void OnPostProcess(RenderTexture& source, RenderTexture& destination) override;

private:
    void finish();

    float distanceFactor = 60;
    float timeFactor = -20;
    float totalFactor = 4;
    float waveWidth = 0.2f;
    float waveSpeed = 0.3f;

    bool isPlayering = false;
    float _screenRatio = 1;
    float curWaveDistance = 0;
};

} // namespace Vesk
