#pragma once

#include "platform/math/Bounds.h"
#include "platform/render/RenderListeners.h"
#include "platform/scene/Component.h"

namespace Vesk {

// An obstacle that can be switched. Closed, its box collider is on and the ground under it has a
// tag that paths do not cross.
class DoorController : public Component, public VisibilityListener {
public:
    static void Describe(Fields<DoorController>& fields);

    bool IsOpen() const { return open; }
    void SetState(bool bOpen);

protected:
    void OnStart() override;
    // Notices a change of `open` from outside, as by an animation, but only while on screen.
    void OnFrame() override;
    void OnBecameVisible() override { SetEnabled(true); }
    void OnBecameInvisible() override { SetEnabled(false); }

private:
    bool open = true;
    int opentag = 1;
    int closedtag = 2;
    bool updateGraphsWithGUO = true;

    bool bOpenCheck = true; // the state last applied
    Bounds bounds;          // empty until the first frame
};

} // namespace Vesk
