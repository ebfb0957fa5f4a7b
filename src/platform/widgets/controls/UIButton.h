#pragma once

#include "platform/widgets/controls/UIButtonColor.h"
#include "platform/widgets/events/EventList.h"

namespace Vesk {

class UISprite;

// A button: besides the tints, a sprite for each state, and a list that a click raises.
class UIButton : public UIButtonColor, public EventSender<UIButton> {
public:
    static void Describe(Fields<UIButton>& fields);

    // The target's own sprite, also while another stands in for it.
    const std::string& NormalSprite() const;
    void SetNormalSprite(std::string_view name);
    // A state without a name shows the normal sprite.
    const std::string& HoverSprite() const { return _hoverSprite; }
    void SetHoverSprite(std::string_view name);
    const std::string& PressedSprite() const { return _pressedSprite; }
    void SetPressedSprite(std::string_view name);

    EventList onClick;

    void OnClick() override;

protected:
    void OnCreate() override;
    void OnStateChanged() override;

private:
    const std::string& SpriteOf(State state) const;
    void ShowSprite();

    // Declared, so that a copy made in another state knows what to go back to.
    std::string _normalSprite;
    std::string _hoverSprite;
    std::string _pressedSprite;
    std::string _disabledSprite;
    std::string _standIn; // shown in place of the normal sprite; else empty
};

} // namespace Vesk
