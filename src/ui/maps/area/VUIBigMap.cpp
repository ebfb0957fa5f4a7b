/*
 * Shows an arrow for each listed entity and moves it every frame. Scripts pass groups of ids as
 * tabPlayer, and a group's index picks its sprite name from strPlayer. SetTabPlayer rebuilds all
 * the arrows, and OnFrame then refreshes them, but not in a frame without a main player.
 */
#include "ui/maps/area/VUIBigMap.h"

#include "host/binding/LuaBinding.h"
#include "world/entities/Entity.h"
#include "world/scene/Scene.h"

#include <algorithm>

namespace Vesk {
namespace {

constexpr std::string_view kNoSprite = " ";

} // namespace

VESK_LUA_COMPONENT(VUIBigMap, VUIAreaMap);

void VUIBigMap::Bind(LuaBinding<VUIBigMap>& bind) {
    bind.Method("NewIcon", [](VUIBigMap& self, std::string_view sprite, std::string_view name,
                              float x, float z) {
        return &self.NewIcon(sprite, name, {x, z});
    });
    bind.Method("SetTerrainSize", &VUIBigMap::Lua_SetTerrainSize);
    bind.Property("strPlayer", &VUIBigMap::_strplayer);
    bind.Property("tabPlayer", &VUIBigMap::Lua_GetTabPlayer, &VUIBigMap::SetTabPlayer);
}

void VUIBigMap::OnFrame() {
    if (!FollowPlayer()) {
        Log::Warning("Can't find 'MainPlayer' or 'Terrain', please check....");
        return;
    }
    for (const playerArrow& entry : _tabPlayer) {
        // The two lists are set separately, so a group may have no name yet: with two names, group
        // 2 is passed over.
        if (entry.arrow && entry.group < _strplayer.size()) {
            UpdateArrow(entry);
        }
    }
}

void VUIBigMap::Lua_SetTerrainSize(float x, float z, float xOffset, float zOffset, float rotation,
                                   float height) {
    // Size and extent come first, because Measure takes the scale from the sprite as they leave
    // it.
    SetHeight(Math::ToInt(height));
    SetTerrainExtent(x, z);
    SetOffsetAndRotation(xOffset, zOffset, rotation);
    Measure();
}

// Scripts rely on this: an id reads back its position in the list, not its group.
int VUIBigMap::Lua_GetTabPlayer(ILuaState& lua) const {
    lua.NewTable();
    // Groups {7, 9} and {4} read back as 7 = 1, 9 = 2 and 4 = 3.
    int position = 0;
    for (const playerArrow& entry : _tabPlayer) {
        lua.Push(++position);
        lua.RawSetI(-2, entry.entityId);
    }
    return 1;
}

void VUIBigMap::SetTabPlayer(const std::vector<std::vector<int>>& groups) {
    for (const playerArrow& entry : std::exchange(_tabPlayer, {})) {
        if (entry.arrow) {
            // Destroyed at once, since the new arrows may bear the same names and icons are looked
            // up by name.
            entry.arrow->Owner().DestroyNow();
        }
    }
    for (std::size_t group = 0; group < groups.size(); ++group) {
        for (const int entityId : groups[group]) {
            AddArrow(entityId, group);
        }
    }
}

void VUIBigMap::AddArrow(int entityId, std::size_t group) {
    // The id makes the arrow's name, so it must be unique across all groups.
    if (std::ranges::find(_tabPlayer, entityId, &playerArrow::entityId) != _tabPlayer.end()) {
        throw Error("tabPlayer lists the entity {} twice", entityId);
    }
    VUISprite& arrow = NewIcon(kNoSprite, fmt::format("szPlayer{}", entityId), {0, 0});
    _tabPlayer.push_back({entityId, group, &arrow});
}

void VUIBigMap::UpdateArrow(const playerArrow& entry) const {
    const Entity* entity = Scene::Main().GetEntity(entry.entityId);
    if (entity == nullptr) {
        // The arrow is blanked but kept, and shows again once the entity is back.
        entry.arrow->SetSprite(kNoSprite);
        return;
    }
    entry.arrow->SetSprite(_strplayer[entry.group]);
    entry.arrow->SetSnap();
    ShowAt(entry.arrow->Owner(), entity->Owner());
}

} // namespace Vesk
