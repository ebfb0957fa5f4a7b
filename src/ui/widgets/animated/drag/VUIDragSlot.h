#pragma once

#include "ui/framework/VUIWidget.h"
#include "ui/widgets/animated/drag/DragDirection.h"

namespace Vesk {

class VUIDragItem;

// A slot from which a copy of its child "Icons" can be dragged. The script hears of drags through
// the functions OnDragBeg, OnDragDrop and OnDragEnd of the slot's table.
class VUIDragSlot : public VUIWidget {
public:
    static void Describe(Fields<VUIDragSlot>& fields);
    static void Bind(LuaBinding<VUIDragSlot>& bind);

    // The one icon that floats, or none.
    static VUIDragItem* DragItem();

    // Ends a drag that was dropped on no slot.
    void CallOnDragEnd();
    // Destroys the floating icon, whichever slot made it.
    static void DragCancel();

    // The script's onClick gets the mouse button; its onPress gets the swipe, at the release only.
    void OnClick() override;
    void OnPress(bool isPressed) override;
    void OnDragStart() override;
    void OnDrag(Vector2 delta) override;
    void OnDrop(SceneObject& dragged) override;

protected:
    void OnFrame() override;
    void OnDestroy() override;

    // None without an active child "Icons".
    virtual VUIDragItem* CreateTemporary();

private:
    bool IsFilled() const { return _holder != 0 || _itemId != 0; }
    bool OwnsDragItem() const;
    void ClassifySwipe(Vector2 travel);

    inline static Ref<VUIDragItem> dragItem;

    bool isDrag = true;
    int _holder = 0;
    int _itemId = 0;

    // The mouse button that was last pressed, anywhere.
    int _ClickType = 0;
    Vector2 lastMonseDown{0};
    DragDirection _DragType = DragDirection::None;
};

} // namespace Vesk
