#pragma once

#include "camera/controllers/CameraUpdateType.h"
#include "host/binding/LuaObject.h"

namespace Vesk {

// The base of the controllers that CameraMgr switches between. Its object outlives levels.
class ObjectCamera : public LuaObject {
public:
    static void Describe(Fields<ObjectCamera>& fields);

    // Each subclass decides what it still does while it is not active.
    bool IsActive() const { return _active; }
    void SetActive(bool active) { _active = active; }

protected:
    void OnCreate() override;
    void OnFrame() override { UpdateIn(CameraUpdateType::EveryFrame); }
    void OnAfterFrame() override { UpdateIn(CameraUpdateType::AfterFrame); }
    void OnPhysicsStep() override { UpdateIn(CameraUpdateType::FixedStep); }

    virtual void UpdateCamera() {}

    CameraUpdateType _updateType = CameraUpdateType::EveryFrame;

private:
    void UpdateIn(CameraUpdateType phase);

    bool _active = true;
};

} // namespace Vesk
