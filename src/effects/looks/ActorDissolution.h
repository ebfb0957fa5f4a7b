#pragma once

#include "platform/scene/Component.h"

#include <functional>
#include <memory>

namespace Vesk {

class Material;

enum class ActorFadeOutType { None, Dissolution, FadeOut };

// Dissolves or fades the renderer on its object. It removes itself when a dissolution is complete,
// or when the material cannot show what is asked; after a fade it stays and holds the alpha at 0.
class ActorDissolution final : public Component {
public:
    // For every renderer on an active object at or below the root.
    static void StartInTree(SceneObject& root, ActorFadeOutType type, float fSpeed, float fDelay);
    // Makes dissolved renderers whole again. Faded ones keep their alpha.
    static void ClearInTree(SceneObject& root);

    // The speed is the share a second.
    void StartFadeOut(ActorFadeOutType fadeType, float fSpeed, float fDelay);

    float Speed() const { return fl_Speed; }
    void SetSpeed(float speed) { fl_Speed = speed; }
    float Delay() const { return fdealy; }
    void SetDelay(float seconds) { fdealy = seconds; }

    std::function<void()> pfnCmp;

protected:
    void OnFrame() override;

private:
    void Complete();

    std::shared_ptr<Material> m_Mat;
    ActorFadeOutType type = ActorFadeOutType::None;
    float fl_Speed = 0.1f;
    float fdealy = 0;
    float fl_Interval = 0;
};

} // namespace Vesk
