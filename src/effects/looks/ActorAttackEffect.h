#pragma once

#include "platform/math/Vector.h"
#include "platform/scene/Component.h"

namespace Vesk {

// Scripts name these by number; any other shakes as `random` does. `row` moves nothing.
enum class enumShakeType : int { random, row, column };

// The hit shake: jolts its object backwards for a while, then puts it back.
class ActorAttackEffect final : public Component {
public:
    static void Describe(Fields<ActorAttackEffect>& fields);

    // As the template says.
    void DoShake() { DoShake(shakeType, shakeIntensity, shakeTime, 0); }
    void DoShake(enumShakeType type, float intensity, float durtime, float delay);

protected:
    void OnPhysicsStep() override;

private:
    struct shakeParam {
        bool bShake = false;
        float intensity = 0;
        float durTime = 0; // what is left
        float fStart = 0;
        Vector3 originalPos{0};
    };

    Vector3 NextJolt() const;

    enumShakeType shakeType = enumShakeType::random;
    float shakeIntensity = 0;
    float shakeTime = 1;
    float _shakeRate = 0.1f;

    shakeParam _shakeParam;
    Vector3 _offsetInfo{0};
};

} // namespace Vesk
