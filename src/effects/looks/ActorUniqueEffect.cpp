/*
 * Leaves a trail of fading copies behind a moving actor, spaced either by distance or by time.
 * Both entry points set the spacing and go through Begin, which gathers the skins, leaves the
 * first copies at once and enables the component. OnFrame then leaves more whenever one is due,
 * until the run time is over and the component disables itself. The copies are separate objects
 * that fade and destroy themselves, so they outlast the run.
 */
#include "effects/looks/ActorUniqueEffect.h"

#include "effects/LiveRefs.h"
#include "effects/looks/ActorMeshFadeInEffect.h"
#include "effects/looks/ChildSkins.h"
#include "platform/base/Clock.h"
#include "platform/render/materials/Material.h"
#include "platform/render/materials/Shader.h"
#include "platform/render/renderers/MeshRenderer.h"
#include "platform/render/renderers/SkinnedMeshRenderer.h"
#include "platform/scene/Declare.h"

namespace Vesk {
namespace {

std::shared_ptr<Shader> DefaultShader() {
    auto shader = Shader::Find("Custom/UniquEffectShader");
    // The second name is a fallback; if neither is found, the shader stays null and LeaveCopy
    // makes nothing.
    return shader ? shader : Shader::Find("Transparent/Diffuse");
}

} // namespace

VESK_COMPONENT(ActorUniqueEffect, Component);

void ActorUniqueEffect::Describe(Fields<ActorUniqueEffect>& fields) {
    fields.Add("color", &ActorUniqueEffect::_color);
    fields.Add("fl_lifeTime", &ActorUniqueEffect::fl_lifeTime);
    fields.Add("fl_DeltaDis", &ActorUniqueEffect::fl_DeltaDis);
    fields.Add("fl_DeltaTime", &ActorUniqueEffect::fl_DeltaTime);
    fields.Add("shader", &ActorUniqueEffect::_shader);
}

void ActorUniqueEffect::DoUniqueEffectByDis(float runTime, float deltaDis, float lifeTime,
                                            Color color, std::shared_ptr<Shader> shader) {
    isUseDistance = true;
    fl_DeltaDis = deltaDis > 0 ? deltaDis : fl_DeltaDis;
    Begin(runTime, lifeTime, color, std::move(shader));
}

void ActorUniqueEffect::DoUniqueEffectByTime(float runTime, float deltaTime, float lifeTime,
                                             Color color, std::shared_ptr<Shader> shader) {
    isUseDistance = false;
    fl_DeltaTime = deltaTime > 0 ? deltaTime : fl_DeltaTime;
    Begin(runTime, lifeTime, color, std::move(shader));
}

void ActorUniqueEffect::Begin(float runTime, float lifeTime, Color color,
                              std::shared_ptr<Shader> shader) {
    // Gathered anew at each start, so parts put on since the last run are included.
    _skinnedRenders = ChildSkins(Owner());
    fl_runTime = runTime;
    fl_lifeTime = lifeTime > 0 ? lifeTime : fl_lifeTime;
    _color = color;
    if (shader) {
        _shader = std::move(shader);
    } else if (!_shader) {
        _shader = DefaultShader();
    }
    fInterval = 0;
    _isRunning = true;
    SetEnabled(true);
    LeaveCopies();
}

void ActorUniqueEffect::OnFrame() {
    if (!_isRunning) {
        return;
    }
    fInterval += Clock::Delta();
    fTimeCounter += Clock::Delta();
    // Checked before the run time, so the last frame of a run can still leave copies.
    if (IsCopyDue()) {
        LeaveCopies();
    }
    if (fInterval >= fl_runTime) {
        _isRunning = false;
        SetEnabled(false);
    }
}

// Both measures count from the last set of copies, whichever mode left it.
bool ActorUniqueEffect::IsCopyDue() const {
    return isUseDistance ? Math::Distance(Owner().Position(), v3_lastPostion) >= fl_DeltaDis
                         : fTimeCounter >= fl_DeltaTime;
}

void ActorUniqueEffect::LeaveCopies() {
    v3_lastPostion = Owner().Position();
    // Set to zero rather than lowered by the step, so overshoot is dropped: with a step of 0.1 and
    // frames of 0.04 seconds, copies come every 0.12.
    fTimeCounter = 0;
    ForEachLive(_skinnedRenders, [this](const SkinnedMeshRenderer& skin) { LeaveCopy(skin); });
}

void ActorUniqueEffect::LeaveCopy(const SkinnedMeshRenderer& skin) const {
    if (!_shader || !skin.SharedMaterial()) {
        return;
    }
    SceneObject& copy = SceneObject::Create("Afterimage");
    copy.SetPosition(skin.Owner().Position());
    copy.SetRotation(skin.Owner().Rotation());

    auto& renderer = copy.Add<MeshRenderer>();
    renderer.SetMesh(skin.Bake());
    // The skin's material goes on first, so that the one taken from the renderer below starts from
    // it and keeps its other settings where the new shader uses them.
    renderer.SetSharedMaterial(skin.SharedMaterial());
    const std::shared_ptr<Material>& material = renderer.GetMaterial();
    material->SetShader(_shader);
    material->SetMainColor(_color);
    // The fade works on this same material and replaces only the alpha of the colour, starting
    // from 1 whatever alpha `_color` had.
    copy.Add<ActorMeshFadeInEffect>().Begin(material, fl_lifeTime);
}

} // namespace Vesk
