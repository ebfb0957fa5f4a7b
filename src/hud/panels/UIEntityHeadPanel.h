#pragma once

#include "hud/panels/ObjectPanel.h"
#include "platform/base/Screen.h"
#include "platform/math/Color.h"
#include "platform/math/Vector.h"
#include "platform/scene/Template.h"

#include <string>

namespace Vesk {

class UILabel;
class VUIBloodBar;
class VUILabel;
class VUIWidget;

// The name of an entity, and the place on the screen of whatever floats over it. It never makes a
// name label itself.
class UIEntityHeadPanel : public ObjectPanel {
public:
    // The scripts install these: the talk bubble, the HP bar, and the label of floating numbers.
    inline static TemplateRef _talkItemPrefab;
    inline static TemplateRef _bloodbarPrefab;
    inline static TemplateRef _labelPrefab;

    static void Bind(LuaBinding<UIEntityHeadPanel>& bind);

    using ObjectPanel::ObjectPanel;

    const std::string& GetName() const { return _name; }
    void SetName(std::string_view name);
    UILabel* GetNameLabel() const;
    virtual void SetDisplayName(bool visible);

    // In interface units; far off the screen for an entity behind the camera. Scripts rely on this:
    // it is worked out anew only when the camera has moved against the anchor or the window was
    // resized, so the changes below show no sooner.
    Vector3 Position();
    // None follows the top of the entity again.
    void RefreshNewRefBone(SceneObject* bone);
    void RefreshExtralHight(float height) { _mExtralHight = height; }
    // How far the whole panel is lifted, in interface units.
    float OffsetValue() const { return dwOffsetValue; }
    void SetOffsetValue(float lift) { dwOffsetValue = lift; }

    void FrameRefresh() override;
    void ShowInDefaultState() override;
    void DestroyPanel() override;

protected:
    // New parts under the shared root; none when something that they need is missing.
    static UILabel* CreateLabel();
    static VUIBloodBar* CreateBloodBar();
    static VUIWidget* GetHeadShowPrefab(const SceneObject* prefab);

    std::string _name;
    bool _bDisplayName = true;
    Ref<UILabel> _lblName;
    Color _nameLblColor = Color::kWhite;

private:
    void Lua_SetNameColor(std::optional<Color> color);
    VUILabel* Lua_GetNameLabel() const;

    SceneObject* NameObject() const;
    Vector3 PlaceOver(const Vector3& head) const;

    Vector3 _position{0};
    Vector3 vCameraOffset{0}; // from the anchor to the camera, when it was last placed
    Vector2 _screenSize{Screen::Width(), Screen::Height()};
    Ref<SceneObject> newRefBone;
    float dwOffsetValue = 10;
    Vector2 vOffsetPos{0};
    float _mExtralHight = 0;
};

} // namespace Vesk
