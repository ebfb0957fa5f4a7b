#pragma once

#include "platform/math/Vector.h"
#include "platform/scene/Component.h"

#include <optional>
#include <string>

namespace Vesk {

// Flies an effect, while its object is active, to a point or to where a target stands when the
// flight begins. Then the effect goes back to the pools.
class EffectTargetTrace final : public Component {
public:
    const std::string& BoneName() const { return _szBoneName; }
    void SetBoneName(std::optional<std::string_view> name) { _szBoneName = name.value_or(""); }

    void Play(float fDelay, SceneObject* target, float fSpeed);
    void Play(Vector3 aimPos, float fDelay, float fSpeed);

protected:
    void OnFrame() override;

private:
    void Launch(float fDelay, float fSpeed);
    // False when there is nothing to fly to.
    bool Begin();

    std::string _szBoneName;
    Ref<SceneObject> _target;
    std::optional<Vector3> _vAimPos; // in place of a target
    float _fSpeed = 20;
    float _fDelay = 0;
    float _fStartTime = 0;

    float _fNeedTime = 0; // 0 until the flight begins
    Vector3 _vCurPos{0};
    Vector3 vDstPos{0};
};

} // namespace Vesk
