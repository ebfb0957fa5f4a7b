#pragma once

#include "platform/math/Vector.h"
#include "platform/scene/Component.h"

#include <string>

namespace Vesk {

class BindBody;

// Marks a part that belongs to the BindBody above it.
class TEffectBase : public Component {
public:
    static void Describe(Fields<TEffectBase>& fields);

    Ref<BindBody> body;
};

// Makes its object follow another, as a rule the bone that a BindBody has found for it.
class EffectBind final : public Component {
public:
    static void Describe(Fields<EffectBind>& fields);

    Ref<SceneObject> ts;
    std::string boneName;

protected:
    void OnAfterFrame() override;

private:
    // Added to the world position and to the Euler angles.
    Vector3 refpos{0};
    Vector3 refrot{0};
    bool bOnlyBindPos = false;
};

// Spins its object about its own axes, also while the game is paused.
class EffectRotate final : public Component {
public:
    static void Describe(Fields<EffectRotate>& fields);

protected:
    void OnFrame() override;

private:
    float SpeedX = 0;
    float SpeedY = 0;
    float SpeedZ = 0;
};

} // namespace Vesk
