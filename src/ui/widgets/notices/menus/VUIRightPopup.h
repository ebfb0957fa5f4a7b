#pragma once

#include "ui/framework/VUIWidget.h"

namespace Vesk {

class VUIRightList;

// Holds one right-click list at a time, shows it at the mouse, and tells a script what was chosen.
class VUIRightPopup : public VUIWidget {
public:
    static void Bind(LuaBinding<VUIRightPopup>& bind);

    // The world point of the interface under that screen position, or under the mouse.
    static Vector3 GetMouseWDPosition(Vector2 pos, bool mouse);

    // In place of the last one.
    VUIRightList& AddRightList();

private:
    VUIRightList* Lua_AddRightList();

    void OnRightShow();
    void OnTopLeftShow();
    void OnRightHide();
    void OpenList();
    void OnChange();

    Ref<VUIRightList> _firstList;
    LuaCallback _pfnOnChange;
};

} // namespace Vesk
