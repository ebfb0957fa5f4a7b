#pragma once

#include "platform/base/Ref.h"

#include <vector>

namespace Vesk {

class Animator;
class ParticleSystem;
class SceneObject;

// The animators and particle systems of an effect, or of one group in it.
struct EffectContent {
    // From the active objects at and below the root, so a part that is inactive now never plays.
    explicit EffectContent(SceneObject& root);

    void Play() const;
    void StopParticles() const;
    void StopAnimators() const;

    std::vector<Ref<Animator>> m_animators;
    std::vector<Ref<ParticleSystem>> m_syses;
};

// Enables it, and starts its current state again on the objects as they are now.
void RestartAnimator(Animator& animator);

} // namespace Vesk
