/*
 * Makes a level's ambient light, fog, skybox and lightmaps the current render settings while its
 * component lives.
 */
#include "platform/render/lighting/LevelEnvironment.h"

#include "platform/render/materials/Material.h"
#include "platform/render/textures/Texture2D.h"
#include "platform/scene/Declare.h"

namespace Vesk {
namespace {

const LevelEnvironment* newest = nullptr;

} // namespace

VESK_ENUM_NAMES(FogMode, Linear, Exponential, ExponentialSquared)

VESK_COMPONENT(LevelEnvironment, Component);

void LevelEnvironment::Describe(Fields<LevelEnvironment>& fields) {
    fields.Add("ambientLight", &RenderSettings::ambientLight);
    fields.Add("ambientIntensity", &RenderSettings::ambientIntensity);
    fields.Add("fog", &RenderSettings::fog);
    fields.Add("fogMode", &RenderSettings::fogMode);
    fields.Add("fogColor", &RenderSettings::fogColor);
    fields.Add("fogDensity", &RenderSettings::fogDensity);
    fields.Add("fogStartDistance", &RenderSettings::fogStartDistance);
    fields.Add("fogEndDistance", &RenderSettings::fogEndDistance);
    fields.Add("skybox", &RenderSettings::skybox);
    fields.Add("lightmaps", &RenderSettings::lightmaps);
}

void LevelEnvironment::OnCreate() {
    // Copies only the settings part of the component, so later edits to its fields do not reach
    // the current settings by themselves.
    Current() = static_cast<const RenderSettings&>(*this);
    newest = this;
}

void LevelEnvironment::OnDestroy() {
    // When the next level's environment is created before this one is destroyed, its settings must
    // survive, so only the newest resets them.
    if (newest == this) {
        Current() = {};
        newest = nullptr;
    }
}

} // namespace Vesk
