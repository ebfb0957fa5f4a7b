/*
 * Runs a ripple for a set time. Display starts it and books the call to finish, OnEnable lets the
 * component stay on only during such a run, and each processed picture moves the wave further out.
 * The playing flag ties these together, and finish clears it.
 */
#include "effects/screen/ScreenWaterWaveEffect.h"

#include "platform/base/Clock.h"
#include "platform/base/Screen.h"
#include "platform/render/Graphics.h"
#include "platform/render/materials/Material.h"
#include "platform/render/materials/Shader.h"
#include "platform/render/textures/RenderTexture.h"
#include "platform/scene/Declare.h"

namespace Vesk {
namespace {

constexpr float kLengthWithoutSpeed = 3;

} // namespace

VESK_COMPONENT(ScreenWaterWaveEffect, PostEffectBase);

void ScreenWaterWaveEffect::Describe(Fields<ScreenWaterWaveEffect>& fields) {
    fields.Add("distanceFactor", &ScreenWaterWaveEffect::distanceFactor);
    fields.Add("timeFactor", &ScreenWaterWaveEffect::timeFactor);
    fields.Add("totalFactor", &ScreenWaterWaveEffect::totalFactor);
    fields.Add("waveWidth", &ScreenWaterWaveEffect::waveWidth);
    fields.Add("waveSpeed", &ScreenWaterWaveEffect::waveSpeed);
    fields.Method("Display", &ScreenWaterWaveEffect::Display);
    fields.Method("finish", &ScreenWaterWaveEffect::finish);
}

void ScreenWaterWaveEffect::Display() {
    // This has to come before SetEnabled, because OnEnable switches the component off again when
    // the flag is not set.
    isPlayering = true;
    curWaveDistance = 0;
    _screenRatio = Screen::Aspect();
    SetEnabled(true);
    // A call still booked by an earlier Display would end the restarted wave too soon.
    CancelAllCalls();
    // The run lasts until the wave has covered a distance of 1: at a speed of 0.3 that is 1 / 0.3,
    // or about 3.3 seconds. A speed of zero would divide by zero and a negative one give a
    // negative time, so both use the fixed length.
    CallLater("finish", waveSpeed > 0 ? 1 / waveSpeed : kLengthWithoutSpeed);
}

bool ScreenWaterWaveEffect::IsAvaliable() {
    return shader && GetMaterial() != nullptr && shader->IsSupported();
}

void ScreenWaterWaveEffect::OnEnable() {
    if (!shader) {
        shader = Shader::Find("Custom/ImageEffect/ScreenWaterWave");
    }
    if (isPlayering && IsAvaliable()) {
        curWaveDistance = 0;
    } else {
        SetEnabled(false);
    }
}

void ScreenWaterWaveEffect::OnPostProcess(RenderTexture& source, RenderTexture& destination) {
    static const PropertyId paramVec1("_paramVec1");
    static const PropertyId paramVec2("_paramVec2");
    Material* material = GetMaterial();
    if (material != nullptr) {
        curWaveDistance += Clock::Delta() * waveSpeed;
        // The values are packed by position, so their order has to agree with what the shader
        // reads.
        material->SetVector(paramVec1, {distanceFactor, timeFactor, totalFactor, waveWidth});
        material->SetVector(paramVec2, {curWaveDistance, _screenRatio, 1, 1});
    }
    Graphics::Blit(source, destination, material);
}

void ScreenWaterWaveEffect::finish() {
    isPlayering = false;
    SetEnabled(false);
}

} // namespace Vesk
