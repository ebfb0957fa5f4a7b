#pragma once

#include "ui/toolkit/controls/GroupedToggle.h"

namespace Vesk {

class ClipPlayer;

// A toggle that cross-fades between a sprite for each state, and can play an animation.
class UIToggleEx : public GroupedToggle {
public:
    static void Describe(Fields<UIToggleEx>& fields);

    static UIToggleEx* GetActiveToggle(int group);

    bool isChecked() const { return Value(); }
    void SetValue(bool value) override;

protected:
    void OnStart() override;
    void OnDisable() override { Leave(); }

    Family& GetFamily() const override { return _family; }
    void Show(bool state) override;
    void AfterChange(bool state) override;

private:
    void Fade(UIWidget* sprite, bool shown) const;

    static Family _family;

    Ref<ClipPlayer> activeAnimation;
    Ref<UIWidget> inactiveSprite;
    bool instantTween = false;
    bool optionCanBeNone = false;
};

} // namespace Vesk
