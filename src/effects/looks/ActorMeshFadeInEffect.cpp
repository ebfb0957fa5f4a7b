/*
 * Lowers the material's alpha from 1 to 0 over the life time, then destroys the whole object, not
 * just this component.
 */
#include "effects/looks/ActorMeshFadeInEffect.h"

#include "platform/base/Clock.h"
#include "platform/render/materials/Material.h"
#include "platform/scene/Declare.h"

namespace Vesk {

VESK_COMPONENT(ActorMeshFadeInEffect, Component);

void ActorMeshFadeInEffect::Begin(std::shared_ptr<Material> material, float lifeTime) {
    _material = std::move(material);
    fl_lifeTime = lifeTime;
    fl_startTime = Clock::Time();
}

void ActorMeshFadeInEffect::OnFrame() {
    const float age = Clock::Time() - fl_startTime;
    // A life time of 0 goes straight to the end, so the division never sees it.
    if (age < fl_lifeTime) {
        _material->SetMainColor(_material->MainColor().WithAlpha(1 - age / fl_lifeTime));
    } else {
        Owner().DestroyNow();
    }
}

} // namespace Vesk
