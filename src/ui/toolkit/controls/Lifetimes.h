#pragma once

#include "platform/scene/Component.h"

namespace Vesk {

// The base of the components that act a while, in game time, after each time they are enabled.
class UILifetime : public Component {
public:
    static void Describe(Fields<UILifetime>& fields);

protected:
    void OnEnable() override;

    bool HasExpired() const;

    float _LifeTime = 1;

private:
    float _BornTime = 0;
};

// Deactivates its object when the time is up, or when it is disabled.
class UISelfDeactive : public UILifetime {
protected:
    void OnFrame() override;
    void OnDisable() override;
};

// Destroys its object when the time, if there is one, is up, or when it is disabled or hidden.
class UISelfDestory : public UILifetime {
protected:
    void OnFrame() override;
    void OnDisable() override;
};

} // namespace Vesk
