/*
 * Drives one material value over time, either the dissolve amount upwards or the main colour's
 * alpha downwards. StartInTree puts a component beside each renderer and starts it, OnFrame
 * advances it after the delay, and ClearInTree removes the components and resets the dissolve
 * amount. Complete is the shared end for a finished dissolution and for a material that lacks the
 * needed property.
 */
#include "effects/looks/ActorDissolution.h"

#include "platform/base/Clock.h"
#include "platform/render/materials/Material.h"
#include "platform/render/renderers/Renderer.h"
#include "platform/scene/Declare.h"

namespace Vesk {
namespace {

PropertyId Amount() {
    static const PropertyId id("_Amount");
    return id;
}

} // namespace

VESK_COMPONENT(ActorDissolution, Component);

void ActorDissolution::StartInTree(SceneObject& root, ActorFadeOutType type, float fSpeed,
                                   float fDelay) {
    for (const Renderer* renderer : root.GetAllInTree<Renderer>()) {
        SceneObject& object = renderer->Owner();
        auto* dissolution = object.Get<ActorDissolution>();
        // A disabled one is on its way out, and would take the new start with it.
        if (dissolution != nullptr && !dissolution->IsEnabled()) {
            // Removed at once, so that GetOrAdd below makes a new component instead of finding
            // this one.
            dissolution->DestroyNow();
        }
        object.GetOrAdd<ActorDissolution>().StartFadeOut(type, fSpeed, fDelay);
    }
}

void ActorDissolution::ClearInTree(SceneObject& root) {
    for (Renderer* renderer : root.GetAllInTree<Renderer>()) {
        if (auto* dissolution = renderer->Owner().Get<ActorDissolution>()) {
            // Disabling marks it as leaving, which is how StartInTree knows not to reuse it if a
            // new start comes before it is gone.
            dissolution->SetEnabled(false);
            dissolution->Destroy();
        }
        if (const auto& shown = renderer->SharedMaterial(); shown && shown->HasProperty(Amount())) {
            renderer->GetMaterial()->SetFloat(Amount(), 0);
        }
    }
}

void ActorDissolution::StartFadeOut(ActorFadeOutType fadeType, float fSpeed, float fDelay) {
    auto* renderer = Owner().Get<Renderer>();
    if (renderer == nullptr) {
        return;
    }
    m_Mat = renderer->GetMaterial();
    type = fadeType;
    fl_Speed = fSpeed;
    fdealy = fDelay;
    fl_Interval = 0;
    const PropertyId needed =
        type == ActorFadeOutType::FadeOut ? PropertyId::MainColor() : Amount();
    // `None` needs no property, so it stays in place and changes nothing.
    if (type != ActorFadeOutType::None && !(m_Mat && m_Mat->HasProperty(needed))) {
        Complete();
    }
}

void ActorDissolution::OnFrame() {
    fl_Interval += Clock::Delta();
    if (fl_Interval <= fdealy || !m_Mat) {
        return;
    }
    // With a delay of 1 and a speed of 0.5, progress is 0.5 after 2 seconds and reaches 1 after 3.
    const float progress = (fl_Interval - fdealy) * fl_Speed;
    if (type == ActorFadeOutType::FadeOut) {
        // The alpha is set from progress alone, so a material that was already half transparent
        // jumps to nearly opaque when its fade begins.
        m_Mat->SetMainColor(m_Mat->MainColor().WithAlpha(std::max(0.0f, 1 - progress)));
    } else if (type == ActorFadeOutType::Dissolution) {
        m_Mat->SetFloat(Amount(), progress);
        if (progress >= 1) {
            Complete();
        }
    }
}

void ActorDissolution::Complete() {
    if (pfnCmp) {
        pfnCmp();
    }
    SetEnabled(false);
    Destroy();
}

} // namespace Vesk
