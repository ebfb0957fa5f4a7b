/*
 * Keeps a bounded run of items in which AddItem makes room, slides the remaining ones and then
 * records the newcomer.
 */
#include "ui/widgets/basic/containers/VUICustomizedList.h"

#include "host/binding/LuaBinding.h"
#include "platform/widgets/tweens/ValueTweens.h"

namespace Vesk {

VESK_LUA_COMPONENT(VUICustomizedList, VUIWidget);

void VUICustomizedList::Describe(Fields<VUICustomizedList>& fields) {
    fields.Add("maxCount", &VUICustomizedList::maxCount);
    fields.Add("padding", &VUICustomizedList::padding);
}

void VUICustomizedList::Bind(LuaBinding<VUICustomizedList>& bind) {
    bind.Method("AddItem",
                [](VUICustomizedList& self, VUIWidget& item) { self.AddItem(item.Owner()); });
}

void VUICustomizedList::AddItem(SceneObject& item) {
    // Items destroyed elsewhere leave empty references, which must go before the loops below use
    // them.
    std::erase_if(list, [](const Ref<SceneObject>& older) { return !older; });
    // Trimmed before the newcomer is added: with maxCount 10 and 11 items held, one is destroyed,
    // ten slide, and 11 are held again. A negative maxCount counts as 0.
    while (std::ssize(list) > std::max(maxCount, 0)) {
        list.front()->Destroy();
        list.erase(list.begin());
    }
    for (const Ref<SceneObject>& older : list) {
        SlideUp(*older);
    }
    list.emplace_back(&item);
}

void VUICustomizedList::SlideUp(SceneObject& item) const {
    const Vector3 step(0, padding, 0);
    auto* tween = item.Get<PositionTween>();
    if (tween == nullptr) {
        item.SetLocalPosition(item.LocalPosition() + step);
        return;
    }
    tween->SetStartToCurrentValue();
    // Added to the old target, not the current place, so two quick additions with padding 42 still
    // end 84 higher.
    tween->SetTo(tween->To() + step);
    // An interrupted slide stays the shorter for it, so a busy list keeps up.
    tween->SetDuration(tween->Duration() * tween->Factor());
    tween->ResetToBeginning();
    tween->PlayForward();
}

} // namespace Vesk
