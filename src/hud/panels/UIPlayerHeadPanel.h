#pragma once

#include "hud/panels/UIMonsterHeadPanel.h"

namespace Vesk {

// A monster's head panel that can also show a text above a sitting player.
class UIPlayerHeadPanel : public UIMonsterHeadPanel {
public:
    // The template of that text. Scripts have no way to install it.
    inline static TemplateRef _headPanelPrefab;

    static void Bind(LuaBinding<UIPlayerHeadPanel>& bind);

    using UIMonsterHeadPanel::UIMonsterHeadPanel;

    void ShowSitTextEffect(std::string_view name);
    void HideSitTextEffect();

    void FrameRefresh() override;
    void ShowInDefaultState() override;
    void DestroyPanel() override;

private:
    static SceneObject* LoadSitTextPrefab();
    void PlaceSitText();

    bool _bResponseHover = true; // for the scripts' own use
    Ref<SceneObject> _uiSitText;
    bool _bShowSitText = false;
};

} // namespace Vesk
