/*
 * Places icons on an area map by turning world points into local positions. SetTerrainExtent and
 * SetOffsetAndRotation store the area's measures, Measure derives the scale and half size from the
 * sprite, and ComputeAPos combines them. An icon keeps the position it was given, so new measures
 * show only once it is placed again, as FollowPlayer does for the player's icon.
 */
#include "ui/maps/area/VUIAreaMap.h"

#include "host/binding/LuaBinding.h"
#include "platform/widgets/sprites/UISprite.h"
#include "ui/maps/MapTools.h"

namespace Vesk {
namespace {

constexpr int kIconDepth = 20;

float Whole(float value) {
    return static_cast<float>(Math::ToInt(value));
}

} // namespace

VESK_LUA_COMPONENT(VUIAreaMap, VUISprite);

void VUIAreaMap::Bind(LuaBinding<VUIAreaMap>& bind) {
    bind.Method("MoveIcon", [](VUIAreaMap& self, std::string_view name, float x, float z) {
        self.MoveIcon(name, {x, z});
    });
    bind.Property("iconAtlas", &VUIAreaMap::_iconAtlas);
}

VUISprite& VUIAreaMap::NewIcon(std::string_view sprite, std::string_view name, Vector2 point) {
    auto& icon = Require(Cast<VUISprite>(AddChild("sprite", name)));
    icon.SetAtlas(_iconAtlas);
    icon.SetSprite(sprite);
    icon.SetDepth(kIconDepth);
    icon.SetSnap();
    icon.Owner().SetLocalPosition(ComputeAPos(point));
    // Cancels the turn of the map, its parent: under a map turned by 30 the icon gets -30.
    MapTools::Turn(icon.Owner(), -spinRotation);
    return icon;
}

void VUIAreaMap::MoveIcon(std::string_view name, Vector2 point) {
    MapTools::FindMainPlayer(_MainPlayer);
    if (SceneObject* icon = FindIcon(name)) {
        icon->SetLocalPosition(ComputeAPos(point));
    } else {
        Log::Info("have not find child:{}", name);
    }
}

Vector3 VUIAreaMap::ComputeAPos(Vector2 point) const {
    // A map 500 wide over a world 1000 wide has a rate of 0.5 and a half size of 250. With an
    // offset of 100, x = 300 lands at 0.5 * 400 - 250 = -50.
    return {_rate * (_offset + point) - m_halfPos, 0};
}

std::optional<Vector2> VUIAreaMap::ComputeWorldPos(Vector2 place) const {
    if (_rate.x == 0 || _rate.y == 0) {
        return std::nullopt;
    }
    return (place + m_halfPos) / _rate - _offset;
}

void VUIAreaMap::OnCreate() {
    VUISprite::OnCreate();
    player = FindIcon("playerIcon");
    if (!player) {
        Log::Warning("have not found child playerIcon......");
    }
    MapTools::FindMainPlayer(_MainPlayer);
}

void VUIAreaMap::SetTerrainExtent(float x, float z) {
    terrainSize = {Whole(x), Whole(z)};
    // With an extent of 0 there is no usable ratio, so the sprite keeps its former one.
    if (terrainSize.x != 0 && terrainSize.y != 0) {
        _sprite->SetAspectRatio(terrainSize.x / terrainSize.y);
    }
}

void VUIAreaMap::SetOffsetAndRotation(float x, float z, float degrees) {
    _offset = {Whole(x), Whole(z)};
    spinRotation = Whole(degrees);
    MapTools::Turn(Owner(), spinRotation);
}

void VUIAreaMap::Measure() {
    // Reads the size as it is now, so call it after the extent is set and the sprite resized.
    const Vector2 wholeSize = _sprite->LocalSize();
    m_halfPos = wholeSize / 2.0f;
    _rate = MapTools::Rescale(_rate, wholeSize, terrainSize);
}

bool VUIAreaMap::FollowPlayer() {
    if (!MapTools::FindMainPlayer(_MainPlayer)) {
        return false;
    }
    if (player) {
        ShowAt(*player, *_MainPlayer);
    }
    return true;
}

void VUIAreaMap::ShowAt(SceneObject& icon, const SceneObject& subject) const {
    icon.SetLocalPosition(ComputeAPos(MapTools::FromAbove(subject.Position())));
    MapTools::ShowHeading(icon, subject);
}

// By the whole name, which is no path: it may be empty or hold a slash.
SceneObject* VUIAreaMap::FindIcon(std::string_view name) const {
    for (SceneObject& child : Owner().Children()) {
        if (child.Name() == name) {
            return &child;
        }
    }
    return nullptr;
}

} // namespace Vesk
