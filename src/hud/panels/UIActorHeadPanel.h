#pragma once

#include "hud/numbers/NumberQueue.h"
#include "hud/panels/HeadStack.h"
#include "hud/panels/UIEntityHeadPanel.h"

#include <map>

namespace Vesk {

class LuaObject;
class UISprite;

// The head panel of an actor: a stack of its name and whatever the scripts add, a talk bubble, and
// the floating numbers that wait for their turn. Nodes go by the names of their objects.
class UIActorHeadPanel : public UIEntityHeadPanel {
public:
    // Only kept loaded, for the scripts that make name objects of it.
    inline static TemplateRef _namePrefabObj;

    static void Bind(LuaBinding<UIActorHeadPanel>& bind);

    using UIEntityHeadPanel::UIEntityHeadPanel;

    // Each uses the node of that name again, if there is one. None when it cannot be made.
    UILabel* AddLabel(std::string_view text, int order, std::string_view name);
    UISprite* AddSprite(std::string_view atlas, std::string_view sprite, int index,
                        std::string_view name);
    VUIWidget* AddPrefab(const SceneObject& prefab, int index);

    UILabel* GetLabel(std::string_view name);
    VUIWidget* GetPrefab(std::string_view name);
    void SetHeadLabelVisibel(std::string_view name, bool visible);
    // Destroys the node.
    void HideChild(std::string_view name);

    // Queues a floating number. White leaves the pooled label the colour that it has.
    void DoEffectNumber(std::string_view szText, HurtEffectType eType, float fDelay,
                        std::string_view fontPath, const Color& color, int mEffectType);
    void ClearHurtLabelList() { _ListHurtEffectLbl.Clear(); }

    // The pool of the name objects whose panels have ended.
    static SceneObject* TryPickNamePrefab(std::string_view name);
    static void RecoverNamePrefab(const std::string& name, SceneObject& object);

    void FrameRefresh() override;
    void FrameTick() override { UpdateEffectNumber(); }
    // Only while the interface is in its default state.
    void Talk(std::string_view text, float seconds) override;
    void SetVisible(bool visible) override;
    void SetDisplayName(bool visible) override;
    void ShowInDefaultState() override;
    void DestroyPanel() override;

protected:
    void AddNode(const HeadPanelNode& node);

    HeadStack _stack;

private:
    static constexpr float kAttributeInterval = 0.25f;
    static constexpr float kHurtInterval = 0.05f;

    void Lua_SetRefBone(LuaObject* bone);

    bool IsFollowedActive() const;
    void InitNameLabel();
    void InitNamePrefab(VUIWidget* widget);
    void EndTalk();
    void UpdateEffectNumber();
    void ClearNumbers();

    inline static std::map<std::string, std::vector<Ref<SceneObject>>, std::less<>> s_dicNamePrefab;

    bool _bNamePrefab = false; // the scripts supply the name object
    Ref<VUIWidget> _namePrefab;

    Ref<SceneObject> objTalk;
    bool _bTalking = false;
    float _fTalkStartTime = 0;
    float _fTalkDisplayTime = 0;

    NumberQueue _ListAttrEffectLbl{kAttributeInterval};
    NumberQueue _ListHurtEffectLbl{kHurtInterval};
};

} // namespace Vesk
