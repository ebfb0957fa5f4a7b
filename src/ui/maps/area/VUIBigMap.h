#pragma once

#include "ui/maps/area/VUIAreaMap.h"

#include <vector>

namespace Vesk {

// An area map with an arrow for each entity that the scripts list, in groups that share a sprite.
class VUIBigMap : public VUIAreaMap {
public:
    static void Bind(LuaBinding<VUIBigMap>& bind);

protected:
    void OnFrame() override;

private:
    struct playerArrow {
        int entityId;
        std::size_t group; // from 0
        Ref<VUISprite> arrow;
    };

    void Lua_SetTerrainSize(float x, float z, float xOffset, float zOffset, float rotation,
                            float height);
    int Lua_GetTabPlayer(ILuaState& lua) const;
    void SetTabPlayer(const std::vector<std::vector<int>>& groups);
    void AddArrow(int entityId, std::size_t group);
    void UpdateArrow(const playerArrow& entry) const;

    std::vector<std::string> _strplayer; // a sprite name for each group
    std::vector<playerArrow> _tabPlayer;
};

} // namespace Vesk
