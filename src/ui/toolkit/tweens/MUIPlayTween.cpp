/*
 * Coordinates triggers through a shared list that enabling and disabling keep up to date. A click
 * hides the active targets of the other running triggers, lets the base class handle the click,
 * and then repositions the table. When a run ends, NotifyFinished lets the base class report it
 * and then sends the older message.
 */
#include "ui/toolkit/tweens/MUIPlayTween.h"

#include "platform/scene/Declare.h"
#include "platform/widgets/layout/UITable.h"

namespace Vesk {

VESK_COMPONENT(MUIPlayTween, UITweenTrigger);

void MUIPlayTween::Describe(Fields<MUIPlayTween>& fields) {
    fields.Add("playState", &MUIPlayTween::playState);
    fields.Add("eventReceiver", &MUIPlayTween::eventReceiver);
    fields.Add("callWhenFinished", &MUIPlayTween::callWhenFinished);
}

void MUIPlayTween::OnCreate() {
    _fold = &Target();
    // A listener already attached to onFinished takes the place of the older message.
    if (onFinished.HasLiveEntry()) {
        eventReceiver = nullptr;
        callWhenFinished.clear();
    }
}

void MUIPlayTween::OnEnable() {
    list.emplace_back(this);
    UITweenTrigger::OnEnable();
}

void MUIPlayTween::OnDisable() {
    UITweenTrigger::OnDisable();
    std::erase(list, this);
}

void MUIPlayTween::Play(bool forward) {
    playState = forward;
    UITweenTrigger::Play(forward);
}

void MUIPlayTween::OnClick() {
    CloseOthers();
    UITweenTrigger::OnClick();

    const SceneObject* row = Owner().Parent();
    if (auto* table = row && row->Parent() ? row->Parent()->Get<UITable>() : nullptr) {
        table->Reposition();
    }
}

// Over a copy: closing a target disables the triggers inside it.
void MUIPlayTween::CloseOthers() const {
    for (const Ref<MUIPlayTween>& other : std::vector(list)) {
        if (!other || other == this || !other->IsRunning()) {
            continue;
        }
        if (SceneObject* fold = other->_fold.Get(); fold && fold->IsActiveInTree()) {
            other->Play(false);
            // Hidden right after Play(false), without waiting for the reverse run to end.
            fold->SetActive(false);
        }
    }
}

void MUIPlayTween::NotifyFinished() {
    // This is shared by all triggers, so a finish reported from within another one's callback is
    // dropped.
    if (current) {
        return;
    }
    const ScopedValue notifying(current, this);
    UITweenTrigger::NotifyFinished();
    if (const Ref<SceneObject> receiver = std::exchange(eventReceiver, nullptr)) {
        receiver->Send(callWhenFinished);
    }
}

} // namespace Vesk
