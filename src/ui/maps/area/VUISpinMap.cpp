/*
 * Draws a path as dots, removes them as the player reaches them and keeps a tip by the pointer.
 * MoveTo appends the dots of a leg to lstPoint in path order, with names numbered on from posName.
 * OnFrame drops the front dot when the player is near, and DelAutoLine removes them all and
 * restarts the numbers. OnHover and SetTips settle whether OnFrame shows the tip, and with which
 * text.
 */
#include "ui/maps/area/VUISpinMap.h"

#include "host/binding/LuaBinding.h"
#include "platform/base/Text.h"
#include "platform/physics/colliders/SphereCollider.h"
#include "platform/widgets/core/UITools.h"
#include "platform/widgets/events/UICamera.h"
#include "platform/widgets/sprites/UISprite.h"
#include "platform/widgets/sprites/UITexture.h"
#include "platform/widgets/text/UILabel.h"
#include "ui/maps/MapTools.h"
#include "ui/widgets/animated/effects/VUIEffectViewer.h"

#include <iterator>

namespace Vesk {
namespace {

// The map's width at scale 1: a scale of 1.5 makes it 678.
constexpr float kUnscaledWidth = 452;
constexpr int kTipDecimals = 2;

constexpr std::string_view kDotSprite = "tsd_28_ditu";
// In world units.
constexpr float kShortestLeg = 2;
constexpr float kDotSpacing = 12;
// Caps one leg at 12000 units, and so at 1000 dots.
constexpr float kLongestLeg = 1000 * kDotSpacing;
constexpr float kEatingReach = 5;

std::string DotName(int number) {
    return fmt::format("dian{}", number);
}

} // namespace

VESK_LUA_COMPONENT(VUISpinMap, VUIAreaMap);

void VUISpinMap::Describe(Fields<VUISpinMap>& fields) {
    fields.Add("tips", &VUISpinMap::_tips);
}

void VUISpinMap::Bind(LuaBinding<VUISpinMap>& bind) {
    bind.Method("MoveTo", [](VUISpinMap& self, float fromX, float fromZ, float toX, float toZ,
                             std::optional<std::string_view> lastSprite) {
        self.MoveTo({fromX, fromZ}, {toX, toZ}, lastSprite.value_or(""));
    });
    bind.Method("DelAutoLine", &VUISpinMap::DelAutoLine);
    bind.Method("GetMapPos", [](VUISpinMap& self) {
        const Vector2 point = self.GetMapPos().value_or(Vector2(0, 0));
        return std::tuple(point.x, point.y);
    });
    bind.Method("NewIcon", &VUISpinMap::Lua_NewIcon);
    bind.Method("SetTips", [](VUISpinMap& self, std::string_view text) { self.tiptext = text; });
    bind.Ignored("PlayerFly");
    bind.Method("SetMapRate", &VUISpinMap::Lua_SetMapRate);
    bind.Ignored("SetNoTerrain");
    bind.Method("SetTerrainSize", &VUISpinMap::Lua_SetTerrainSize);
    bind.Method("AddIconEffect", &VUISpinMap::Lua_AddIconEffect);
}

void VUISpinMap::MoveTo(Vector2 from, Vector2 to, std::string_view lastSprite) {
    const Vector2 way = to - from;
    const float length = glm::length(way);
    // So short a leg gets no dot at all, not even the one with lastSprite.
    if (length < kShortestLeg) {
        return;
    }
    // Written as a negation so that a NaN length, which passes the test above, is refused too.
    if (!(length <= kLongestLeg)) {
        throw Error("a path of length {} is too long to draw", length);
    }
    // Rounded up, so dots are never further apart than the spacing: 30 units give 3 dots, at 10,
    // 20 and 30. The start gets none, and the last lies exactly on the end.
    const int count = Math::CeilToInt(length / kDotSpacing);
    for (int step = 1; step <= count; ++step) {
        const Vector2 point = from + way * static_cast<float>(step) / static_cast<float>(count);
        const std::string_view sprite =
            step == count && !lastSprite.empty() ? lastSprite : kDotSprite;
        VUISprite& dot = NewIcon(sprite, DotName(posName++), point);
        // Only the remembered place is cut to whole units, for DelOutPoint to compare. The dot
        // itself is drawn at the exact point.
        lstPoint.push_back({&dot.Owner(), glm::trunc(point)});
    }
}

// The dots go by their names, whichever child bears one now.
void VUISpinMap::DelAutoLine() {
    // Goes through all the numbers given out; dots already eaten are simply not found.
    for (int number = 0; number < posName; ++number) {
        if (SceneObject* dot = Owner().FindChild(DotName(number))) {
            dot->DestroyNow();
        }
    }
    posName = 0;
    lstPoint.clear();
}

std::optional<Vector2> VUISpinMap::GetMapPos() {
    if (UICamera::CurrentCamera() == nullptr) {
        Log::Warning("Can't find the main camera for the screen-to-world conversion");
        return std::nullopt;
    }
    const std::optional<Vector2> pointer = UICamera::PointerIn(Owner());
    if (!pointer) {
        return std::nullopt;
    }
    if (_tips) {
        _tips->Owner().SetPosition(Owner().PointToWorld({*pointer, 0}));
    }
    // ComputeWorldPos counts from the sprite's centre, so the centre's local position is taken off
    // first.
    return ComputeWorldPos(*pointer - Vector2(Owner().PointToLocal(_sprite->WorldCenter())));
}

void VUISpinMap::OnHover(bool isOver) {
    isDrawtip = isOver;
    if (isOver) {
        // Cleared on entering only, so a text that the scripts set meanwhile goes on showing after
        // the pointer has left.
        tiptext.clear();
    }
}

void VUISpinMap::OnCreate() {
    VUIAreaMap::OnCreate();
    if (_tips) {
        _tips->Owner().SetActive(false);
    }
}

void VUISpinMap::OnFrame() {
    if (!FollowPlayer()) {
        Log::Warning("Can't find 'MainPlayer', please check....");
        return;
    }
    const Vector2 playerPoint = MapTools::FromAbove(_MainPlayer->Position());
    if (player) {
        player->SetActive(true);
    }
    DelOutPoint(playerPoint);
    if (_tips) {
        DrawTips(playerPoint);
    }
}

void VUISpinMap::Lua_SetTerrainSize(bool /*isTerrainReady*/, float x, float z, float scale) {
    SetTerrainExtent(x, z);
    SetWidth(Math::ToInt(scale * kUnscaledWidth));
    if (auto* sphere = Owner().Get<SphereCollider>()) {
        // Half the diagonal, so that the sphere reaches the corners: a sprite of 300 by 400 gets a
        // radius of 250.
        sphere->SetRadius(glm::length(_sprite->LocalSize()) / 2);
    }
    // Comes last, since the scale depends on the width set above.
    Measure();
}

void VUISpinMap::Lua_SetMapRate(float rotation, float xOffset, float zOffset, float x, float y) {
    SetOffsetAndRotation(xOffset, zOffset, rotation);
    Owner().SetLocalPosition(glm::trunc(Vector3(x, y, 0)));
}

VUISprite& VUISpinMap::Lua_NewIcon(std::string_view sprite, std::string_view name, float x,
                                   float z) {
    VUISprite& icon = NewIcon(sprite, name, {x, z});
    icon.AttachBoxCollider();
    return icon;
}

VUIWidget* VUISpinMap::Lua_AddIconEffect(std::string_view name) {
    SceneObject* icon = FindIcon(name);
    if (icon == nullptr) {
        return nullptr;
    }
    // A viewer that is already there is used again, even an inactive one, so a second call adds
    // nothing.
    auto* viewer = icon->GetInTree<VUIEffectViewer>(Search::IncludeInactive);
    if (viewer == nullptr) {
        viewer = &UITools::AddWidget<UITexture>(icon, "effectIcon").Owner().Add<VUIEffectViewer>();
        viewer->RefLua();
    }
    return viewer;
}

// Only the oldest dot can be eaten, so those of a corner that was cut stay.
void VUISpinMap::DelOutPoint(Vector2 playerPoint) {
    if (lstPoint.empty()) {
        return;
    }
    // Copied, because pop_front destroys the element while its object is still needed.
    const xxsPoint dot = lstPoint.front();
    const Vector2 gap = glm::abs(dot.place - glm::trunc(playerPoint));
    // The reach is a square in whole units: for a dot at (100, 50) and a player at (105.9, 46) the
    // gap is (5, 4), so the dot goes. At most one goes in each frame.
    if (gap.x <= kEatingReach && gap.y <= kEatingReach) {
        lstPoint.pop_front();
        if (dot.mPoint) {
            dot.mPoint->DestroyNow();
        }
    }
}

void VUISpinMap::DrawTips(Vector2 playerPoint) {
    if (!isDrawtip && tiptext.empty()) {
        _tips->Owner().SetActive(false);
        return;
    }
    // Called even when a script's text will be shown instead of the coordinates, because it also
    // moves the tip to the pointer.
    const Vector2 point = GetMapPos().value_or(playerPoint);
    _coordinates.clear();
    fmt::format_to(std::back_inserter(_coordinates), "X:{}, Y:{}",
                   Text::FormatGrouped(point.x, kTipDecimals),
                   Text::FormatGrouped(point.y, kTipDecimals));
    _tips->SetText(tiptext.empty() ? _coordinates : tiptext);
    _tips->Owner().SetActive(true);
}

} // namespace Vesk
