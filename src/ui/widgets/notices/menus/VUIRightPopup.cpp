/*
 * Places a right-click list on screen, opens it and passes its choice to a script callback.
 * AddRightList makes the list as a child of this popup and hooks its onChange, so it has to come
 * before either show method. These move the popup's own object first, then build the list and
 * select it.
 */
#include "ui/widgets/notices/menus/VUIRightPopup.h"

#include "host/binding/LuaBinding.h"
#include "platform/input/Input.h"
#include "platform/render/Camera.h"
#include "platform/widgets/core/UITools.h"
#include "platform/widgets/events/UICamera.h"
#include "ui/widgets/notices/menus/VUIRightList.h"

namespace Vesk {

VESK_LUA_COMPONENT(VUIRightPopup, VUIWidget);

void VUIRightPopup::Bind(LuaBinding<VUIRightPopup>& bind) {
    bind.Method("OnRightShow", &VUIRightPopup::OnRightShow);
    bind.Method("OnRightHide", &VUIRightPopup::OnRightHide);
    bind.Method("AddRightList", &VUIRightPopup::Lua_AddRightList);
    bind.Method("OnTopLeftShow", &VUIRightPopup::OnTopLeftShow);
    bind.Callback("onChange", &VUIRightPopup::_pfnOnChange);
}

Vector3 VUIRightPopup::GetMouseWDPosition(Vector2 pos, bool mouse) {
    const Camera* camera = UICamera::MainCamera();
    if (camera == nullptr) {
        Log::Warning("Warning:(ScreenToWorldPoint)can't find MainCamera...");
        return Vector3(0);
    }
    return camera->ScreenToWorldPoint({mouse ? Input::PointerPosition() : pos, 0});
}

VUIRightList& VUIRightPopup::AddRightList() {
    // Closed before _firstList is replaced, as nothing here could reach the old list afterwards.
    OnRightHide();
    _firstList = &VUIRightList::Create(*this);
    _firstList->onChange.Add(*this, &VUIRightPopup::OnChange);
    return *_firstList;
}

VUIRightList* VUIRightPopup::Lua_AddRightList() {
    const Ref<VUIRightList> list = &AddRightList();
    // Create gives no skin, and a list without an atlas is not built when shown; a C++ caller of
    // AddRightList has to set one itself.
    list->SetDefBk();
    return list.Get();
}

void VUIRightPopup::OnRightShow() {
    Owner().SetPosition(GetMouseWDPosition({}, true));
    if (_firstList) {
        OpenList();
    } else {
        Log::Warning("OnRightShow failed:, RightList is null..");
    }
}

// Scripts rely on this: the shift is half of the width that the list has before it is built.
void VUIRightPopup::OnTopLeftShow() {
    if (!_firstList) {
        return;
    }
    // With the pointer at x 300 and a list width of 100, the popup goes to the world point under x
    // 350.
    const Vector2 point = Input::PointerPosition() + Vector2(_firstList->GetWidth() / 2, 0);
    const Camera& camera = Require(UITools::FindCameraForLayer(Owner().Layer()));
    Owner().SetPosition(camera.ScreenToWorldPoint({point, 0}));
    OpenList();
}

void VUIRightPopup::OnRightHide() {
    if (_firstList) {
        _firstList->Close();
    }
}

// Being selected, it gets the keys, and closes at a press anywhere else.
void VUIRightPopup::OpenList() {
    _firstList->OnRightShow();
    UICamera::SetSelectedObject(&_firstList->Owner());
}

void VUIRightPopup::OnChange() {
    // The text has to be read during the announcement, as it is empty again afterwards.
    _pfnOnChange.Call(VUIRightList::CurrentText());
}

} // namespace Vesk
