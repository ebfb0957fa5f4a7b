#pragma once

#include "platform/math/Color.h"
#include "platform/scene/Component.h"

#include <memory>
#include <vector>

namespace Vesk {

class Shader;
class SkinnedMeshRenderer;

// The afterimage trail: leaves fading copies of an actor's mesh parts behind.
class ActorUniqueEffect final : public Component {
public:
    static void Describe(Fields<ActorUniqueEffect>& fields);

    // A step or life time that is not above 0, or no shader, keeps the one there is.
    void DoUniqueEffectByDis(float runTime, float deltaDis, float lifeTime, Color color,
                             std::shared_ptr<Shader> shader);
    void DoUniqueEffectByTime(float runTime, float deltaTime, float lifeTime, Color color,
                              std::shared_ptr<Shader> shader);

protected:
    void OnStart() override { SetEnabled(_isRunning); }
    void OnFrame() override;

private:
    void Begin(float runTime, float lifeTime, Color color, std::shared_ptr<Shader> shader);
    bool IsCopyDue() const;
    void LeaveCopies();
    void LeaveCopy(const SkinnedMeshRenderer& skin) const;

    Color _color = Color::kCyan;
    float fl_lifeTime = 2;
    float fl_DeltaDis = 0.5f;
    float fl_DeltaTime = 0.1f;
    bool isUseDistance = false;
    std::shared_ptr<Shader> _shader;

    std::vector<Ref<SkinnedMeshRenderer>> _skinnedRenders;
    bool _isRunning = false;
    float fl_runTime = 0;
    float fInterval = 0;
    // Since the last copy.
    Vector3 v3_lastPostion{0};
    float fTimeCounter = 0;
};

} // namespace Vesk
