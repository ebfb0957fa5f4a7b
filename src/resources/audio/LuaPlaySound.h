/*
 * Declares a component that listens for pointer events and its own enabling and disabling, and
 * plays its configured sound on the one kind of event chosen as trigger.
 */
#pragma once

#include "platform/base/EnumNames.h"
#include "platform/scene/Component.h"
#include "platform/widgets/events/PointerListener.h"

#include <string>

namespace Vesk {

// Asks the scripts' "LuaUIPlaySound" for a sound when something happens to its interface object.
class LuaPlaySound final : public Component, public PointerListener {
public:
    enum class Trigger {
        OnClick,
        OnMouseOver,
        OnMouseOut,
        OnPress,
        OnRelease,
        // No handler matches this one, so the sound plays only when Play is called directly.
        Custom,
        OnDisable,
        OnEnable
    };

    static void Describe(Fields<LuaPlaySound>& fields);

    void Play();

    void OnEnable() override;
    void OnDisable() override;
    void OnHover(bool isOver) override;
    void OnPress(bool isPressed) override;
    void OnClick() override;
    void OnSelect(bool isSelected) override;

private:
    bool IsReady() const;
    void OnStateChange(bool state, Trigger onEnter, Trigger onLeave);

    std::string audioName;
    Trigger trigger = Trigger::OnClick;
    // The last hover or press state, kept up only for the enter triggers.
    bool mIsOver = false;
    float volume = 1;
    float delay = 0;
};

// A new trigger has to be added here as well to have a name.
VESK_ENUM_NAMES(LuaPlaySound::Trigger, OnClick, OnMouseOver, OnMouseOut, OnPress, OnRelease, Custom,
                OnDisable, OnEnable)

} // namespace Vesk
