#pragma once

#include "platform/math/Color.h"
#include "ui/widgets/basic/VUISprite.h"

namespace Vesk {

class UIButton;
class UILabel;
class UIScrollBar;
class UIToggle;

// A button with a caption, its child "Label". It can be switched off or on for a time, which the
// caption counts down, and gives scripts the toggle, scroll bar and tweens on its object.
class VUIButton : public VUISprite {
public:
    static void Describe(Fields<VUIButton>& fields);
    static void Bind(LuaBinding<VUIButton>& bind);

    // With a positive delay, the former state and caption come back after that much game time;
    // `isDelay` shows the seconds that are left meanwhile.
    void SetEnable(bool state, float delay, bool isDelay);

    // These warn when the button lacks the part.
    std::optional<std::string_view> GetText() const;
    void SetText(std::string_view text);
    void SetScroBarValue(float value);

    void SetPlayState(bool state);
    // Those of its own object only.
    void EnableUItween(bool isEnable);
    void SetTogChange();
    // Reaches every component of the object, as a real click does.
    void DoClick();
    void OpenWeb(const std::string& url);

protected:
    void FindParts() override;
    void OnFrame() override;

private:
    static void BindPartKeys(LuaBinding<VUIButton>& bind);

    void Lua_SetStateName(std::string_view normal, std::string_view hover,
                          std::string_view pressed);
    void Lua_SetDelay(float seconds);

    bool RequireLabel() const;
    void StartClock();
    void EndTimedState();
    void RestoreCaption();

    Ref<UILabel> _label;
    Ref<UIToggle> _toggle;
    Ref<UIButton> _mybutton;
    Ref<UIScrollBar> _scrobar;
    // The caption's own colour.
    Color lblC = Color::kWhite;

    // A timed state runs while the delay is positive.
    std::optional<float> _start;
    float _delay = 0;
    bool _isDelay = true;
    bool _showsCountdown = false;
    bool _orgState = true;
    std::string _orgString;
};

} // namespace Vesk
