#pragma once

#include "hud/panels/UIActorHeadPanel.h"

namespace Vesk {

// An actor's head panel with an HP bar at the bottom of its stack. The bar is made when it is first
// shown; until then the numbers are only stored.
class UIMonsterHeadPanel : public UIActorHeadPanel {
public:
    static void Bind(LuaBinding<UIMonsterHeadPanel>& bind);

    using UIActorHeadPanel::UIActorHeadPanel;

    VUIBloodBar* GetBloodBar() const;
    void SetDisplayHPBar(bool visible);
    // Shows these numbers without storing them.
    void UpdateBloodBar(float cur, float max);

    void SetVisible(bool visible) override;

private:
    void UICreateBloodBar();
    void ShowStoredHP();

    Ref<VUIBloodBar> _bloodbar;
    bool _bDisplayHPBar = true;
    int _dwMaxHP = 0;
    int _dwCurHP = 0;
};

} // namespace Vesk
