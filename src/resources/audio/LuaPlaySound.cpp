/*
 * Turns interface events into calls of a script function that plays a sound. Each event handler
 * compares itself with the one configured trigger, and most also ask IsReady before they call
 * Play. Hover and press share OnStateChange, which filters repeated enter events.
 */
#include "resources/audio/LuaPlaySound.h"

#include "host/lua/LuaCall.h"
#include "platform/scene/Declare.h"
#include "platform/widgets/controls/UIButton.h"

namespace Vesk {

VESK_COMPONENT(LuaPlaySound, Component);

void LuaPlaySound::Describe(Fields<LuaPlaySound>& fields) {
    fields.Add("audioName", &LuaPlaySound::audioName);
    fields.Add("trigger", &LuaPlaySound::trigger);
    fields.Add("volume", &LuaPlaySound::volume);
    fields.Add("delay", &LuaPlaySound::delay);
    fields.Method("Play", &LuaPlaySound::Play);
}

void LuaPlaySound::Play() {
    LuaCall::Global("LuaUIPlaySound").Run(audioName, volume, delay);
}

void LuaPlaySound::OnEnable() {
    // IsReady is not asked here or in OnDisable, so a button that cannot be used does not silence
    // these two.
    if (trigger == Trigger::OnEnable) {
        Play();
    }
}

void LuaPlaySound::OnDisable() {
    if (trigger == Trigger::OnDisable) {
        Play();
    }
}

void LuaPlaySound::OnHover(bool isOver) {
    OnStateChange(isOver, Trigger::OnMouseOver, Trigger::OnMouseOut);
}

void LuaPlaySound::OnPress(bool isPressed) {
    OnStateChange(isPressed, Trigger::OnPress, Trigger::OnRelease);
}

void LuaPlaySound::OnClick() {
    if (trigger == Trigger::OnClick && IsReady()) {
        Play();
    }
}

void LuaPlaySound::OnSelect(bool isSelected) {
    if (!isSelected && IsReady()) {
        // Losing the selection counts as the pointer leaving.
        OnHover(false);
    }
}

bool LuaPlaySound::IsReady() const {
    const auto* button = Owner().Get<UIButton>();
    return IsEnabled() && (button == nullptr || button->IsInteractable());
}

void LuaPlaySound::OnStateChange(bool state, Trigger onEnter, Trigger onLeave) {
    // With OnMouseOver, a second "true" in a row stops here, and a "false" arms it again. Leave
    // triggers skip the exchange, so repeated leaves are not filtered.
    if (trigger == onEnter && std::exchange(mIsOver, state) == state) {
        return;
    }
    if (trigger == (state ? onEnter : onLeave) && IsReady()) {
        Play();
    }
}

} // namespace Vesk
