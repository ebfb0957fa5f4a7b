/*
 * Gives each controller one update a phase. The hooks of all three phases end in UpdateIn, which
 * lets only the chosen phase through to UpdateCamera, whether active or not.
 */
#include "camera/controllers/ObjectCamera.h"

#include "host/binding/LuaBinding.h"

namespace Vesk {

VESK_LUA_COMPONENT(ObjectCamera, LuaObject);

void ObjectCamera::Describe(Fields<ObjectCamera>& fields) {
    fields.Add("updateType", &ObjectCamera::_updateType);
    fields.Add("act", &ObjectCamera::_active);
}

void ObjectCamera::OnCreate() {
    LuaObject::OnCreate();
    Owner().KeepAcrossLevels();
}

void ObjectCamera::UpdateIn(CameraUpdateType phase) {
    if (phase == _updateType) {
        UpdateCamera();
    }
}

} // namespace Vesk
