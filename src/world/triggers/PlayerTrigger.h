#pragma once

#include "platform/physics/ContactListener.h"
#include "platform/scene/Component.h"

namespace Vesk {

class Actor;

// On an object with a trigger collider: notices the actors of players, and ignores all else.
class PlayerTrigger : public Component, public ContactListener {
protected:
    virtual void OnPlayerEnter(Actor& player) = 0;
    virtual void OnPlayerExit(Actor& player) = 0;

    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;
};

} // namespace Vesk
