/*
 * Collects the animators and particle systems of a tree once, on construction, and then starts or
 * stops them as groups. Objects added to the tree later are not included. Particles and animators
 * stop separately, so a caller can halt one group and leave the other running.
 */
#include "effects/instances/EffectContent.h"

#include "effects/LiveRefs.h"
#include "platform/animation/Animator.h"
#include "platform/particles/ParticleSystem.h"
#include "platform/scene/SceneObject.h"

namespace Vesk {

EffectContent::EffectContent(SceneObject& root)
    : m_animators(RefsTo(root.GetAllInTree<Animator>())),
      m_syses(RefsTo(root.GetAllInTree<ParticleSystem>())) {}

void EffectContent::Play() const {
    ForEachLive(m_syses, [](ParticleSystem& system) { system.Play(); });
    ForEachLive(m_animators, RestartAnimator);
}

void EffectContent::StopParticles() const {
    ForEachLive(m_syses, [](ParticleSystem& system) { system.Stop(); });
}

void EffectContent::StopAnimators() const {
    ForEachLive(m_animators, [](Animator& animator) { animator.SetEnabled(false); });
}

void RestartAnimator(Animator& animator) {
    // Comes first because StopAnimators leaves the animator disabled.
    animator.SetEnabled(true);
    animator.Rebind();
    animator.Replay();
}

} // namespace Vesk
