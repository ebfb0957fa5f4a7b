/*
 * Places a head panel over its entity and looks after its name label and the parts that subclasses
 * build on. Position() finds the point to follow, a bone or the top of the object, and PlaceOver
 * turns it into interface coordinates; the result is cached until the view of it changes enough.
 * Name, colour and visibility are stored in the panel as well as set on the label, so they can be
 * set before a label exists.
 */
#include "hud/panels/UIEntityHeadPanel.h"

#include "host/Game.h"
#include "host/binding/LuaBinding.h"
#include "hud/HudProjection.h"
#include "hud/panels/VUIBloodBar.h"
#include "platform/render/Camera.h"
#include "platform/widgets/core/UITools.h"
#include "ui/framework/VUIManager.h"
#include "ui/widgets/basic/VUILabel.h"

namespace Vesk {
namespace {

// Squared, to spare a root: the anchor must move about 0.045 units relative to the camera.
constexpr float kLeastSquaredMove = 0.002f;
constexpr Vector3 kOffScreen{0, -100000, 0};
constexpr int kLabelDepth = 10;

} // namespace

VESK_LUA_CLASS(UIEntityHeadPanel, ObjectPanel);

void UIEntityHeadPanel::Bind(LuaBinding<UIEntityHeadPanel>& bind) {
    using Self = UIEntityHeadPanel;
    bind.Property("name", &Self::GetName, &Self::SetName);
    bind.Property("namecolor", &Self::_nameLblColor, &Self::Lua_SetNameColor);
    bind.Property("visible", &Self::Visible, &Self::SetVisible);
    bind.Property("namevisible", &Self::_bDisplayName, &Self::SetDisplayName);
    bind.Read("nameLabel", &Self::Lua_GetNameLabel);
    bind.RefuseRead("offsetPos", "this is read only");
    bind.Write("offsetPos", [](Self& self, std::optional<Vector2> offset) {
        // A write without a vector leaves the offset as it was.
        self.vOffsetPos = offset.value_or(self.vOffsetPos);
    });
}

void UIEntityHeadPanel::Lua_SetNameColor(std::optional<Color> color) {
    if (!color) {
        Log::Warning("VUIWidget set size attribute parm table excepted.");
        return;
    }
    _nameLblColor = *color;
    if (_lblName) {
        _lblName->SetColor(*color);
    }
}

VUILabel* UIEntityHeadPanel::Lua_GetNameLabel() const {
    if (!_lblName) {
        return nullptr;
    }
    // The script-side component is added to the label's object at the first request and found
    // there by later ones.
    auto& widget = NameObject()->GetOrAdd<VUILabel>();
    widget.RefLua();
    return &widget;
}

void UIEntityHeadPanel::SetName(std::string_view name) {
    _name = name;
    if (_lblName) {
        _lblName->SetText(name);
    }
}

UILabel* UIEntityHeadPanel::GetNameLabel() const {
    return _lblName.Get();
}

SceneObject* UIEntityHeadPanel::NameObject() const {
    return _lblName ? &_lblName->Owner() : nullptr;
}

void UIEntityHeadPanel::SetDisplayName(bool visible) {
    _bDisplayName = visible;
    if (SceneObject* object = NameObject()) {
        object->SetActive(visible);
    }
}

void UIEntityHeadPanel::RefreshNewRefBone(SceneObject* bone) {
    newRefBone = bone;
}

Vector3 UIEntityHeadPanel::Position() {
    const SceneObject* bone = newRefBone.Get();
    Vector3 anchor = bone != nullptr ? bone->Position() : m_refObject->Position();
    const Camera* camera = Camera::Main();
    const Vector3 toCamera = camera != nullptr ? camera->Owner().Position() - anchor : Math::kZero;
    const Vector3 move = toCamera - vCameraOffset;
    const Vector2 screenSize(Screen::Width(), Screen::Height());
    // Stores the new size and compares the old one in a single step, so a resize forces one
    // recomputation.
    const bool isResized = std::exchange(_screenSize, screenSize) != screenSize;
    // The move is measured from the offset last used, not the last frame's, so slow drift still
    // counts. At 0.03 a frame, the first gives 0.0009 and is skipped, the second gives 0.0036 and
    // is taken.
    if (isResized || glm::dot(move, move) > kLeastSquaredMove) {
        vCameraOffset = toCamera;
        // A bone is followed at its own height; only the object's position needs the collider's
        // height. An object at 10 with height 2 and an extra 0.5 gives 12.5, a bone at 11.8 gives
        // 12.3.
        anchor.y += (bone != nullptr ? 0 : GetRefObjHight()) + _mExtralHight;
        _position = PlaceOver(anchor);
    }
    return _position;
}

Vector3 UIEntityHeadPanel::PlaceOver(const Vector3& head) const {
    const Camera* camera = Game::GetMainCamera();
    const Vector3 point = camera != nullptr ? ConvertToUIPosition(*camera, head) : head;
    if (camera != nullptr && point.z < 0) {
        return kOffScreen;
    }
    // Whole units in x and y: 100.6 becomes 101. The fraction is cut towards zero after the half
    // is added, so -100.6 becomes -100. The depth stays as it is.
    return {std::trunc(point.x + vOffsetPos.x + 0.5f),
            std::trunc(point.y + dwOffsetValue + vOffsetPos.y + 0.5f), point.z};
}

void UIEntityHeadPanel::FrameRefresh() {
    if (!_bVisible) {
        return;
    }
    if (!m_refObject) {
        DestroyPanel();
    } else if (SceneObject* object = NameObject()) {
        object->SetLocalPosition(Position());
    }
}

void UIEntityHeadPanel::ShowInDefaultState() {
    HangUnderRoot(NameObject());
}

void UIEntityHeadPanel::DestroyPanel() {
    DestroyPart(NameObject());
    _lblName = nullptr;
    ObjectPanel::DestroyPanel();
}

UILabel* UIEntityHeadPanel::CreateLabel() {
    // Checked before a label is requested, so that none is taken without a root to hang it under.
    if (VUIManager::GetDefaultState() == nullptr || panelRoot() == nullptr) {
        return nullptr;
    }
    UILabel& label = VUIManager::GetNameLabel();
    HangUnderRoot(&label.Owner());
    label.Owner().SetName("lblName");
    label.SetOverflow(UILabel::Overflow::ResizeFreely);
    label.SetEffectColor(Color::kBlack);
    label.SetEffectDistance({1, 1});
    label.SetDepth(kLabelDepth);
    return &label;
}

VUIBloodBar* UIEntityHeadPanel::CreateBloodBar() {
    // The component is looked for on the prefab first, so the copy made below can be required to
    // have it.
    if (!_bloodbarPrefab || _bloodbarPrefab->Get<VUIBloodBar>() == nullptr) {
        Log::Warning("CreateBloodBar Failed.");
        return nullptr;
    }
    if (panelRoot() == nullptr) {
        return nullptr;
    }
    auto& bar = Require(UITools::AddChild(panelRoot(), *_bloodbarPrefab).Get<VUIBloodBar>());
    bar.OnStart(); // so that its height is known at once
    return &bar;
}

VUIWidget* UIEntityHeadPanel::GetHeadShowPrefab(const SceneObject* prefab) {
    if (prefab == nullptr || panelRoot() == nullptr) {
        return nullptr;
    }
    SceneObject& object = UITools::AddChild(panelRoot(), *prefab);
    // The copy bears the prefab's own name, by which the head stack finds it again.
    object.SetName(prefab->Name());
    return &object.GetOrAdd<VUIWidget>();
}

} // namespace Vesk
