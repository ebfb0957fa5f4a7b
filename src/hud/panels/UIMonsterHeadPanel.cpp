/*
 * Keeps an HP bar in step with the health numbers that scripts write. Writing either number stores
 * it and sends both through UpdateBloodBar, which drops them while the bar is absent or switched
 * off. The stored pair is sent again whenever the display setting changes, so a bar that is made
 * late still starts from the latest health.
 */
#include "hud/panels/UIMonsterHeadPanel.h"

#include "host/binding/LuaBinding.h"
#include "hud/panels/VUIBloodBar.h"

namespace Vesk {
namespace {

constexpr int kBarIndex = 0;

} // namespace

VESK_LUA_CLASS(UIMonsterHeadPanel, UIActorHeadPanel);

void UIMonsterHeadPanel::Bind(LuaBinding<UIMonsterHeadPanel>& bind) {
    using Self = UIMonsterHeadPanel;
    bind.Method("UpdateBloodBar", &Self::UpdateBloodBar);
    bind.Property("bloodbarvisible", &Self::_bDisplayHPBar, [](Self& self, bool visible) {
        // Stored first, because SetDisplayHPBar ends in UpdateBloodBar, which reads this flag.
        // With the old value, switching off would let UpdateBar show the bar again.
        self._bDisplayHPBar = visible;
        self.SetDisplayHPBar(visible);
    });
    bind.Property("curHP", &Self::_dwCurHP, [](Self& self, double health) {
        self._dwCurHP = Math::ToInt(health);
        self.ShowStoredHP();
    });
    bind.Property("maxHP", &Self::_dwMaxHP, [](Self& self, double health) {
        self._dwMaxHP = Math::ToInt(health);
        self.ShowStoredHP();
    });
    bind.Write("bloodbarColor", [](Self& self, Color color) {
        // A color written before the bar exists is dropped, not kept for later.
        if (VUIBloodBar* bar = self.GetBloodBar()) {
            bar->SetColor(color);
        }
    });
}

VUIBloodBar* UIMonsterHeadPanel::GetBloodBar() const {
    return _bloodbar.Get();
}

void UIMonsterHeadPanel::UICreateBloodBar() {
    _bloodbar = CreateBloodBar();
    // When no bar could be made, no node is added, and the next request to show it tries again.
    if (_bloodbar) {
        _bloodbar->Owner().SetName("vynHpbar");
        AddNode({&_bloodbar->Owner(), kBarIndex, _bloodbar->Hight()});
    }
}

void UIMonsterHeadPanel::SetDisplayHPBar(bool visible) {
    if (visible) {
        if (!_bloodbar) {
            UICreateBloodBar();
        }
        // Scripts rely on this: the panel reads as visible, although its nodes stay as they are.
        _bVisible = true;
    }
    if (_bloodbar) {
        // An entity without health keeps its bar hidden even when scripts ask for it.
        _bloodbar->SetVisible(visible && _dwCurHP > 0);
    }
    _stack.MarkChanged();
    ShowStoredHP();
}

void UIMonsterHeadPanel::UpdateBloodBar(float cur, float max) {
    if (_bDisplayHPBar && _bloodbar) {
        _bloodbar->UpdateBar(cur, max);
    }
}

void UIMonsterHeadPanel::ShowStoredHP() {
    UpdateBloodBar(static_cast<float>(_dwCurHP), static_cast<float>(_dwMaxHP));
}

void UIMonsterHeadPanel::SetVisible(bool visible) {
    UIActorHeadPanel::SetVisible(visible);
    if (!visible || !_bDisplayHPBar) {
        SetDisplayHPBar(false);
    }
}

} // namespace Vesk
