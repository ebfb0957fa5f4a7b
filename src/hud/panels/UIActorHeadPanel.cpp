/*
 * Keeps an actor's name, script-added nodes, talk bubble and floating numbers over it from frame
 * to frame. FrameRefresh ends the panel when the actor is gone and hides it when the actor is
 * inactive; otherwise it times out the talk, makes the name label if it can, and places the stack
 * and bubble at Position(). Nodes enter the stack through AddNode and are found again by object
 * name. FrameTick steps the two queues that DoEffectNumber fills. DestroyPanel hands name objects
 * supplied by scripts to a static pool that all actor panels share, and destroys the other parts.
 */
#include "hud/panels/UIActorHeadPanel.h"

#include "host/binding/LuaBinding.h"
#include "input/InputManager.h"
#include "platform/base/Clock.h"
#include "platform/widgets/sprites/UISprite.h"
#include "platform/widgets/text/UILabel.h"
#include "ui/framework/VUIManager.h"
#include "ui/framework/VUIWidget.h"

namespace Vesk {
namespace {

constexpr int kNameIndex = 1;
constexpr int kSpriteDepth = 5;
// Taken off a new sprite's height in the stack. As the lowest node, a sprite 20 high counts as 16,
// so its centre goes to 8 and the next node starts at 16 + 3 = 19.
constexpr float kSpriteOverlap = 4;
constexpr float kBubbleLift = 40;
constexpr float kDefaultTalkTime = 4;
constexpr std::size_t kMaxIdleNames = 7;
constexpr std::size_t kMaxWaitingHurts = 25;

float HeightOf(const SceneObject& object) {
    const auto* widget = object.Get<UIWidget>();
    return widget != nullptr ? widget->LocalSize().y : 0;
}

// The tallest of the object and its direct children, not their sum: 20 with children of 30 and 10
// gives 30. Deeper descendants and the children's positions do not count.
float HeightWithChildren(const SceneObject& object) {
    float height = HeightOf(object);
    for (const SceneObject& child : object.Children()) {
        height = std::max(height, HeightOf(child));
    }
    return height;
}

// Decides which queue a number waits in. Hurts have the shorter interval and a limit on how many
// wait; the other kinds have no limit.
bool IsHurt(HurtEffectType type) {
    using enum HurtEffectType;
    return type == Normal || type == Crit || type == BeNormal || type == BeCrit;
}

VUIWidget* Lua_TryGetNamePrefabByPool(std::string_view name) {
    const SceneObject* object = UIActorHeadPanel::TryPickNamePrefab(name);
    auto* widget = object != nullptr ? object->Get<VUIWidget>() : nullptr;
    if (widget != nullptr) {
        widget->RefLua();
    }
    return widget;
}

} // namespace

VESK_LUA_CLASS(UIActorHeadPanel, UIEntityHeadPanel);

void UIActorHeadPanel::Bind(LuaBinding<UIActorHeadPanel>& bind) {
    using Self = UIActorHeadPanel;
    bind.Method("TryGetNamePrefabByPool", Lua_TryGetNamePrefabByPool);
    bind.Write("talk",
               [](Self& self, std::string_view text) { self.Talk(text, kDefaultTalkTime); });
    bind.Write("refBone", &Self::Lua_SetRefBone);
    bind.Property("useNamePrefab", &Self::_bNamePrefab);
    bind.Property("namePrefab", &Self::_namePrefab, &Self::InitNamePrefab);
}

// A bone named like the followed object counts as no bone, so the panel goes back to standing on
// the object's own height. A null bone changes nothing.
void UIActorHeadPanel::Lua_SetRefBone(LuaObject* bone) {
    if (bone != nullptr) {
        RefreshNewRefBone(bone->Owner().Name() != m_refObject->Name() ? &bone->Owner() : nullptr);
    }
}

// The panel as a whole.

bool UIActorHeadPanel::IsFollowedActive() const {
    return m_refObject && m_refObject->IsActiveInTree();
}

void UIActorHeadPanel::FrameRefresh() {
    if (!m_refObject) {
        DestroyPanel();
        return;
    }
    if (!IsFollowedActive()) {
        // Hides once, on the first frame that finds the actor inactive. Nothing in this method
        // shows the panel again; that takes a call of SetVisible(true).
        if (_bVisible) {
            SetVisible(false);
        }
        return;
    }
    if (_bTalking && Clock::Time() - _fTalkStartTime > _fTalkDisplayTime) {
        EndTalk();
    }
    InitNameLabel();
    // Making the name label can end the panel, and Position() reads m_refObject, which
    // DestroyPanel clears.
    if (!IsAlive()) {
        return;
    }
    const Vector3 position = Position();
    _stack.PlaceAt(position);
    if (_bTalking && objTalk) {
        // Measured from the panel's position, not from the top of the stack: a lowest node 18.6
        // high puts the bubble 18 + 40 = 58 up, and an empty stack puts it 40 up.
        const float lift = std::trunc(_stack.FirstHeight()) + kBubbleLift;
        objTalk->SetLocalPosition(position + Vector3(0, lift, 0));
    }
}

void UIActorHeadPanel::SetVisible(bool visible) {
    _bVisible = visible;
    if (visible) {
        InitNameLabel();
    }
    _stack.ForEachObject([visible](SceneObject& object) { object.SetActive(visible); });
    // The layout gives inactive nodes no room, so a change of activity moves the others.
    _stack.MarkChanged();
    // An inactive entity does not step its panel, so neither would ever end.
    if (!IsFollowedActive()) {
        EndTalk();
        ClearNumbers();
    }
}

void UIActorHeadPanel::ShowInDefaultState() {
    HangUnderRoot(objTalk.Get());
    _stack.ForEachObject([](SceneObject& object) { HangUnderRoot(&object); });
}

void UIActorHeadPanel::DestroyPanel() {
    DestroyPart(objTalk.Get());
    // TakeNodes empties the stack first, so anything that looks into it during the teardown finds
    // no nodes. The base class comes last, because it clears m_refObject and ends the panel.
    for (const HeadPanelNode& node : _stack.TakeNodes()) {
        if (node.transform && node.keepInMemory) {
            RecoverNamePrefab(node.transform->Name(), *node.transform);
        } else {
            DestroyPart(node.transform.Get());
        }
    }
    ClearNumbers();
    UIEntityHeadPanel::DestroyPanel();
}

// The name.

void UIActorHeadPanel::InitNameLabel() {
    // Called every frame as well as from the setters, so it must do nothing once the label exists.
    // When CreateLabel has none to give, a later call tries again.
    if (_lblName || !_bDisplayName || _bNamePrefab) {
        return;
    }
    UILabel* label = CreateLabel();
    if (label == nullptr) {
        return;
    }
    _lblName = label;
    AddNode({&label->Owner(), kNameIndex, label->LocalSize().y});
    label->SetText(_name);
    label->SetColor(_nameLblColor);
    label->Owner().SetActive(_bVisible);
}

void UIActorHeadPanel::SetDisplayName(bool visible) {
    UIEntityHeadPanel::SetDisplayName(visible);
    InitNameLabel();
}

void UIActorHeadPanel::InitNamePrefab(VUIWidget* widget) {
    if (widget == nullptr) {
        Log::Warning("namePrefab is a null value");
        return;
    }
    // The first name object stays for as long as it lives; another one given meanwhile is ignored
    // and does not enter the stack.
    if (_namePrefab) {
        return;
    }
    _namePrefab = widget;
    HangUnderRoot(&widget->Owner());
    AddNode({.transform = &widget->Owner(),
             .m_index = kNameIndex,
             .m_height = static_cast<float>(widget->GetHeight()),
             .keepInMemory = true});
}

SceneObject* UIActorHeadPanel::TryPickNamePrefab(std::string_view name) {
    const auto found = s_dicNamePrefab.find(name);
    if (found == s_dicNamePrefab.end()) {
        return nullptr;
    }
    std::vector<Ref<SceneObject>>& idle = found->second;
    // Pooled objects can be destroyed while they wait. Their empty handles go first, so that the
    // front one can be used without a check.
    std::erase(idle, Ref<SceneObject>());
    if (idle.empty()) {
        return nullptr;
    }
    // Held by its own handle, since erasing the entry ends the one in the list. The object that
    // has waited longest is taken first.
    const Ref<SceneObject> object = idle.front();
    idle.erase(idle.begin());
    object->SetActive(true);
    return object.Get();
}

void UIActorHeadPanel::RecoverNamePrefab(const std::string& name, SceneObject& object) {
    std::vector<Ref<SceneObject>>& idle = s_dicNamePrefab[name];
    // The limit is for each name: with 7 idle objects of one name, the eighth is destroyed instead
    // of kept.
    if (idle.size() >= kMaxIdleNames) {
        object.Destroy();
        return;
    }
    idle.emplace_back(&object);
    object.SetActive(false);
}

// The nodes that scripts add.

// Loading what a node shows runs scripts, which may have ended the panel meanwhile.
void UIActorHeadPanel::AddNode(const HeadPanelNode& node) {
    if (IsAlive()) {
        _stack.Add(node);
    } else {
        DestroyPart(node.transform.Get());
    }
}

UILabel* UIActorHeadPanel::AddLabel(std::string_view text, int order, std::string_view name) {
    // Only a node with a UILabel is reused. Another kind of node with this name is left alone and
    // a new label is made beside it.
    if (HeadPanelNode* node = _stack.Find<UILabel>(name)) {
        node->m_index = order;
        _stack.MarkChanged();
        auto* label = node->transform->Get<UILabel>();
        label->SetText(text);
        label->Owner().SetActive(true);
        return label;
    }
    UILabel* label = CreateLabel();
    if (label != nullptr) {
        // CreateLabel names each label "lblName", so it needs its own name here for later lookups
        // to find it. The actor's name label keeps "lblName" and can be found under that.
        label->Owner().SetName(name);
        label->SetText(text);
        AddNode({&label->Owner(), order, label->LocalSize().y});
    }
    return label;
}

UISprite* UIActorHeadPanel::AddSprite(std::string_view atlas, std::string_view sprite, int index,
                                      std::string_view name) {
    // Loaded before the lookup, because loading can run scripts that change the stack, and a
    // pointer from Find is good only until the next change.
    std::shared_ptr<UIAtlas> loaded = VUIManager::LoadAtlas(atlas);
    const HeadPanelNode* node = _stack.Find<UISprite>(name);
    const bool isNew = node == nullptr;
    if (isNew && (VUIManager::GetDefaultState() == nullptr || panelRoot() == nullptr)) {
        return nullptr;
    }
    UISprite& image = isNew ? VUIManager::GetSprite() : *node->transform->Get<UISprite>();
    image.SetAtlas(std::move(loaded));
    image.SetSpriteName(sprite);
    image.MakePixelPerfect();
    if (isNew) {
        HangUnderRoot(&image.Owner());
        image.Owner().SetName(name);
        image.SetDepth(kSpriteDepth);
        AddNode({&image.Owner(), index, image.LocalSize().y - kSpriteOverlap});
    }
    _stack.MarkChanged();
    image.Owner().SetActive(true);
    return &image;
}

VUIWidget* UIActorHeadPanel::AddPrefab(const SceneObject& prefab, int index) {
    // This works for a second call because GetHeadShowPrefab gives the copy the prefab's name. The
    // node found takes the new index and gets its scale set back to one.
    if (HeadPanelNode* node = _stack.Find(prefab.Name())) {
        node->m_index = index;
        node->transform->SetLocalScale(Math::kOne);
        _stack.MarkChanged();
        return node->transform->Get<VUIWidget>();
    }
    VUIWidget* widget = GetHeadShowPrefab(&prefab);
    if (widget == nullptr) {
        Log::Warning("not found head prefab name is{}", prefab.Name());
        return nullptr;
    }
    widget->ConstructUI(nullptr);
    AddNode({&widget->Owner(), index, HeightWithChildren(widget->Owner())});
    return widget;
}

UILabel* UIActorHeadPanel::GetLabel(std::string_view name) {
    const HeadPanelNode* node = _stack.Find(name);
    return node != nullptr ? node->transform->Get<UILabel>() : nullptr;
}

VUIWidget* UIActorHeadPanel::GetPrefab(std::string_view name) {
    const HeadPanelNode* node = _stack.Find(name);
    return node != nullptr ? node->transform->Get<VUIWidget>() : nullptr;
}

void UIActorHeadPanel::SetHeadLabelVisibel(std::string_view name, bool visible) {
    if (const HeadPanelNode* node = _stack.Find(name)) {
        _stack.MarkChanged();
        node->transform->SetActive(visible);
    }
}

void UIActorHeadPanel::HideChild(std::string_view name) {
    // An empty name is refused here, as Find would match it with an object that has no name.
    if (const HeadPanelNode* node = name.empty() ? nullptr : _stack.Find(name)) {
        _stack.Remove(*node);
    }
}

// The talk bubble.

void UIActorHeadPanel::Talk(std::string_view text, float seconds) {
    if (!VUIManager::IsDefault() || !IsFollowedActive()) {
        return;
    }
    // The bubble is made at the first talk and only hidden by EndTalk, so later talks use it
    // again. It is not a node of the stack; FrameRefresh places it separately.
    if (!objTalk) {
        const VUIWidget* bubble = GetHeadShowPrefab(_talkItemPrefab.Get());
        if (bubble == nullptr) {
            Log::Warning("Load Talk Perfab failed, not exit Base/talkItem");
            return;
        }
        objTalk = &bubble->Owner();
        objTalk->SetName("talkobject");
    }
    _fTalkDisplayTime = seconds;
    // Each talk starts the time over, even while an earlier one shows. One of 4 seconds begun at
    // 10 ends at the first refresh after 14.
    _fTalkStartTime = Clock::Time();
    objTalk->SetActive(true);
    if (auto* label = objTalk->GetInTree<UILabel>()) {
        label->SetText(text);
        _bTalking = true;
    } else {
        EndTalk();
    }
}

void UIActorHeadPanel::EndTalk() {
    _bTalking = false;
    if (objTalk) {
        objTalk->SetActive(false);
    }
}

// Floating numbers.

void UIActorHeadPanel::DoEffectNumber(std::string_view szText, HurtEffectType eType, float fDelay,
                                      std::string_view fontPath, const Color& color,
                                      int mEffectType) {
    if (!InputManager::_bScreenActived) {
        return;
    }
    // First, since loading it runs scripts.
    std::shared_ptr<UIFont> font = VUIManager::GetEffectNumFont(fontPath);
    UILabel* label = VUIManager::GetEffectNumLabel(mEffectType);
    if (label == nullptr) {
        return;
    }
    if (color != Color::kWhite) {
        label->SetColor(color);
    }
    label->SetFont(std::move(font));

    const bool isHurt = IsHurt(eType);
    NumberQueue& queue = isHurt ? _ListHurtEffectLbl : _ListAttrEffectLbl;
    // The label has already been taken from the manager, so a refused number must give it back.
    // With 25 hurts in the queue the next hurt is dropped, while attribute numbers are still
    // queued.
    if (!IsFollowedActive() || (isHurt && queue.Size() >= kMaxWaitingHurts)) {
        VUIManager::RecoverEffectLabel(label);
        return;
    }
    queue.Add({label, eType, std::string(szText), fDelay});
}

void UIActorHeadPanel::UpdateEffectNumber() {
    _ListAttrEffectLbl.Update(m_refObject);
    _ListHurtEffectLbl.Update(m_refObject);
}

void UIActorHeadPanel::ClearNumbers() {
    _ListAttrEffectLbl.Clear();
    _ListHurtEffectLbl.Clear();
}

} // namespace Vesk
