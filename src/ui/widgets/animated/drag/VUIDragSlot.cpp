/*
 * Lets the user drag a copy of a slot's icon, and reports clicks, swipes and drag events to the
 * script. OnDragStart creates the floating icon, OnDrag keeps it at the pointer, and OnDrop or
 * CallOnDragEnd removes it before the script hears of the end. The icon is held in a static
 * reference shared by all slots, so OwnsDragItem tells a slot whether the present one came from
 * it.
 */
#include "ui/widgets/animated/drag/VUIDragSlot.h"

#include "host/binding/LuaBinding.h"
#include "platform/input/Input.h"
#include "platform/widgets/controls/UIButton.h"
#include "platform/widgets/core/UIPanel.h"
#include "platform/widgets/core/UITools.h"
#include "platform/widgets/events/UICamera.h"
#include "ui/framework/VUIManager.h"
#include "ui/framework/VUIRoot.h"
#include "ui/widgets/animated/drag/VUIDragItem.h"

namespace Vesk {
namespace {

constexpr int kMouseButtonCount = 3;
constexpr float kSwipePixels = 50;

// Without a parent, or without a pointer position inside it, the icon stays where it is.
void MoveToPointer(SceneObject& icon) {
    const SceneObject* parent = icon.Parent();
    if (const auto point = parent != nullptr ? UICamera::PointerIn(*parent) : std::nullopt) {
        icon.SetLocalPosition({*point, 0});
    }
}

std::optional<std::string_view> ReadNormalImage(SceneObject& object) {
    const auto* button = object.Get<UIButton>();
    return button != nullptr ? std::optional<std::string_view>(button->NormalSprite())
                             : std::nullopt;
}

void WriteNormalImage(SceneObject& object, std::string_view name) {
    if (auto* button = object.Get<UIButton>()) {
        button->SetNormalSprite(name);
    }
}

} // namespace

VESK_LUA_COMPONENT(VUIDragSlot, VUIWidget);

void VUIDragSlot::Describe(Fields<VUIDragSlot>& fields) {
    fields.Add("isDrag", &VUIDragSlot::isDrag);
}

void VUIDragSlot::Bind(LuaBinding<VUIDragSlot>& bind) {
    bind.Method("ClearItem", [](VUIDragSlot& self) {
        // Both ids must be 0 for IsFilled to be false, which stops further drags from this slot.
        // An icon that already floats is not affected.
        self._holder = 0;
        self._itemId = 0;
    });
    bind.Property("dwItemID", &VUIDragSlot::_itemId);
    bind.Property("dwHolderID", &VUIDragSlot::_holder);
    bind.Property("isDrag", &VUIDragSlot::isDrag);
    bind.OnOwner().Property("normalimg", ReadNormalImage, WriteNormalImage);
}

VUIDragItem* VUIDragSlot::DragItem() {
    return dragItem.Get();
}

void VUIDragSlot::CallOnDragEnd() {
    DragCancel();
    LuaCall::Method(*this, "OnDragEnd").IfDefined().Run();
}

void VUIDragSlot::DragCancel() {
    // The shared reference is emptied before the object is destroyed, and a call with no icon does
    // nothing. The owner is the temporary panel from CreateTemporary, so the copied icon goes with
    // it.
    if (const VUIDragItem* icon = std::exchange(dragItem, nullptr).Get()) {
        icon->Owner().Destroy();
    }
}

void VUIDragSlot::OnClick() {
    if (_hroot && VUIManager::bClickAddDepth) {
        _hroot->MakeTop();
    }
    // The button comes from OnFrame, which keeps the last one pressed.
    _pfnOnClick.Call(_ClickType);
}

void VUIDragSlot::OnPress(bool isPressed) {
    if (isPressed) {
        lastMonseDown = UICamera::PointerPosition();
        return;
    }
    // Classified first, because the callback passes on the result.
    ClassifySwipe(UICamera::PointerPosition() - lastMonseDown);
    _pfnOnPress.Call(_DragType);
}

void VUIDragSlot::OnDragStart() {
    VUIWidget::OnDragStart();
    // Runs before the checks, so an icon left by any slot goes away even if this slot cannot be
    // dragged.
    DragCancel();
    if (!IsAlive() || !isDrag || !IsFilled()) {
        return;
    }
    dragItem = CreateTemporary();
    if (dragItem) {
        LuaCall::Method(*this, "OnDragBeg").IfDefined().Run();
    }
}

void VUIDragSlot::OnDrag(Vector2 /*delta*/) {
    // A drag that floats no icon, or one made by another slot, moves nothing here.
    if (isDrag && OwnsDragItem()) {
        MoveToPointer(dragItem->Owner());
    }
}

// Scripts also hear of a drag from an empty slot, which floats no icon.
void VUIDragSlot::OnDrop(SceneObject& dragged) {
    // Runs on the receiving slot and passes the source slot to the script. Objects that are not
    // slots are ignored and leave the floating icon alone.
    if (const auto* source = dragged.Get<VUIDragSlot>()) {
        DragCancel();
        LuaCall::Method(*this, "OnDragDrop").IfDefined().Run(source);
    }
}

void VUIDragSlot::OnFrame() {
    for (int button = 0; button < kMouseButtonCount; ++button) {
        // If several buttons go down in one frame, the highest number wins.
        if (Input::IsButtonDown(button)) {
            _ClickType = button;
        }
    }
}

void VUIDragSlot::OnDestroy() {
    // An icon from another slot must survive the destruction of this one.
    if (OwnsDragItem()) {
        DragCancel();
    }
    VUIWidget::OnDestroy();
}

VUIDragItem* VUIDragSlot::CreateTemporary() {
    const SceneObject* icons = Owner().FindChild("Icons");
    if (icons == nullptr || !icons->IsActive()) {
        return nullptr;
    }
    SceneObject& object = SceneObject::Create("_TemporaryPanel", VUIManager::GetRoot());
    object.SetLayer(Owner().Layer());
    // The depth is read before the new panel is added, so that panel cannot influence the result.
    const int depth = UIPanel::NextUnusedDepth();
    object.Add<UIPanel>().SetDepth(depth);
    UITools::AddChild(&object, *icons);
    MoveToPointer(object);
    object.SetRotation(Owner().Rotation());
    object.SetLocalScale(Owner().LocalScale());

    auto& icon = object.Add<VUIDragItem>();
    // OwnsDragItem compares against this link; without it, OnDrag would not move the icon.
    icon.SetContainer(*this);
    icon.ConstructUI(nullptr);
    return &icon;
}

bool VUIDragSlot::OwnsDragItem() const {
    return dragItem && dragItem->Container() == this;
}

// An exact diagonal keeps the class of the last swipe.
void VUIDragSlot::ClassifySwipe(Vector2 travel) {
    const float across = std::abs(travel.x);
    const float along = std::abs(travel.y);
    // A travel of exactly 50 is still no swipe. A travel of (60, -80) is longer along y and
    // negative there, so it counts as Down.
    if (std::max(across, along) <= kSwipePixels) {
        _DragType = DragDirection::None;
    } else if (across > along) {
        _DragType = travel.x > 0 ? DragDirection::Right : DragDirection::Left;
    } else if (along > across) {
        _DragType = travel.y > 0 ? DragDirection::Up : DragDirection::Down;
    }
}

} // namespace Vesk
