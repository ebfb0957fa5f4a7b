/*
 * Flashes a skinned mesh by swapping its shared material for a rim-lit clone and later putting the
 * first one back. DoHighLightFlicking prepares the clone and the times, OnPhysicsStep shows the
 * flash after the delay, and OnComplete restores the material, its main colour and the outline.
 * `_isChangeMat` holds from the request to the end, `_isStartChange` only while the clone is worn.
 */
#include "effects/looks/RimHighLighting.h"

#include "platform/base/Clock.h"
#include "platform/render/effects/Highlighter.h"
#include "platform/render/materials/Material.h"
#include "platform/render/materials/Shader.h"
#include "platform/render/renderers/SkinnedMeshRenderer.h"
#include "platform/scene/Declare.h"

namespace Vesk {
namespace {

// A lower bound for the rim power: a request of 0.1 is shown as 0.3.
constexpr float kLeastPower = 0.3f;

} // namespace

VESK_COMPONENT(RimHighLighting, Component);

void RimHighLighting::Describe(Fields<RimHighLighting>& fields) {
    fields.Add("strShader", &RimHighLighting::strShader);
}

void RimHighLighting::OnCreate() {
    FindSkin();
    if (mSkin) {
        RimLightShader = Shader::Find(strShader);
    }
}

void RimHighLighting::FindSkin() {
    auto* skin = Owner().GetInTree<SkinnedMeshRenderer>();
    if (skin == nullptr || !skin->SharedMaterial()) {
        return;
    }
    // Set only after the material check, so a skin held here always comes with a default material.
    mSkin = skin;
    mDefauhltMat = skin->GetMaterial();
    // Kept apart from the material, so that OnComplete can undo any change made to its colour
    // meanwhile.
    mMainColor = mDefauhltMat->MainColor();
    mSimpleMat = mDefauhltMat->Clone();
}

void RimHighLighting::DoHighLightFlicking(Color FlickColor, float fTime, float fDelay,
                                          std::string_view, float power) {
    if (!RimLightShader || !RimLightShader->IsSupported()) {
        return;
    }
    // Actors exchange the mesh part that this flashed on (a change of clothes, a new skeleton):
    // without the new skin, every flash after it would do nothing.
    if (!mSkin) {
        FindSkin();
    }
    if (!mSkin) {
        return;
    }
    if (!mSimpleMat) {
        mSimpleMat = mDefauhltMat->Clone();
    }
    mSimpleMat->SetShader(RimLightShader);
    _flickColor = FlickColor;
    _mPower = power;
    _runTime = fTime;
    _startTime = fDelay;
    _fInterval = 0;
    // Ends a flash that is still running, and must come before the flag is set, since it clears
    // that flag.
    OnComplete();
    _isChangeMat = true;
}

void RimHighLighting::OnPhysicsStep() {
    if (!_isChangeMat) {
        return;
    }
    _fInterval += Clock::Delta();
    // With a delay of 0.5 and a time of 0.2, the flash shows from 0.5 and ends past 0.7. The end
    // is tested first, so a step that jumps over the whole span shows nothing.
    if (_fInterval > _startTime + _runTime) {
        OnComplete();
    } else if (_fInterval >= _startTime && !_isStartChange) {
        ShowFlash();
    }
}

void RimHighLighting::ShowFlash() {
    if (!mSkin) {
        return;
    }
    if (auto* outline = Owner().Get<Highlighter>()) {
        outline->SwitchOff();
        // The outline stays off while the flash shows; OnComplete enables it again.
        outline->SetEnabled(false);
    }
    _isStartChange = true;
    mSimpleMat->SetColor("_RimColor", _flickColor);
    mSimpleMat->SetFloat("_RimPower", std::max(_mPower, kLeastPower));
    mSkin->SetSharedMaterial(mSimpleMat);
}

void RimHighLighting::OnComplete() {
    if (mSkin) {
        mSkin->SetSharedMaterial(mDefauhltMat);
        mDefauhltMat->SetMainColor(mMainColor);
    }
    _isChangeMat = false;
    _isStartChange = false;
    if (auto* outline = Owner().Get<Highlighter>()) {
        outline->SetEnabled(true);
    }
}

void RimHighLighting::OnDestroy() {
    // Removed on its own, it must not leave the model rim-lit for good.
    if (_isStartChange) {
        OnComplete();
    }
    _isChangeMat = false;
    mSimpleMat.reset();
}

} // namespace Vesk
