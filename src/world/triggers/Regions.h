#pragma once

#include "platform/render/RenderListeners.h"
#include "world/triggers/PlayerTrigger.h"

namespace Vesk {

// A region that tells the main scene's table when a player enters or leaves it.
class SafeRegionDetect : public PlayerTrigger {
protected:
    void OnPlayerEnter(Actor& player) override;
    void OnPlayerExit(Actor& player) override;
};

// The same, but switched off with its collider when its renderer goes out of sight.
class BoxTrigger : public SafeRegionDetect, public VisibilityListener {
protected:
    void OnStart() override;
    void OnBecameVisible() override { SetSeen(true); }
    void OnBecameInvisible() override { SetSeen(false); }

private:
    void SetSeen(bool seen);

    Ref<Collider> _collider;
};

} // namespace Vesk
