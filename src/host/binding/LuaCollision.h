#pragma once

#include "platform/physics/ContactListener.h"
#include "platform/render/RenderListeners.h"
#include "platform/scene/Component.h"

namespace Vesk {

// Passes an object's contacts to the functions that scripts store in its proxy, and switches its
// collider off while no camera sees it.
class LuaCollision : public Component, public ContactListener, public VisibilityListener {
public:
    void OnCollisionEnter(Collider& other) override { DoInvoke("OnCollisionEnter", other); }
    void OnCollisionStay(Collider& other) override { DoInvoke("OnCollisionStay", other); }
    void OnCollisionExit(Collider& other) override { DoInvoke("OnCollisionExit", other); }
    void OnTriggerEnter(Collider& other) override { DoInvoke("OnTriggerEnter", other); }
    void OnTriggerStay(Collider& other) override { DoInvoke("OnTriggerStay", other); }
    void OnTriggerExit(Collider& other) override { DoInvoke("OnTriggerExit", other); }

    void OnBecameVisible() override { SetSeen(true); }
    void OnBecameInvisible() override { SetSeen(false); }

protected:
    void OnStart() override;

private:
    void DoInvoke(std::string_view funName, const Collider& other) const;
    void SetSeen(bool seen);

    Ref<Collider> _collider;
};

} // namespace Vesk
