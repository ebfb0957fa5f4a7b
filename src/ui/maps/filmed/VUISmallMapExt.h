#pragma once

#include "ui/maps/filmed/VUISmallMap.h"

namespace Vesk {

class Entity;
class VUILabel;

// The filmed minimap, following the main player and drawing icons for the entities of the scene.
class VUISmallMapExt : public VUISmallMap {
public:
    static void Describe(Fields<VUISmallMapExt>& fields);
    static void Bind(LuaBinding<VUISmallMapExt>& bind);

protected:
    void Init() override;
    void OnFrame() override;

private:
    void Lua_RemoveOtherPlayer(double entityId);
    void Lua_RemoveAllPlayer(std::string_view confirmation);

    void Redraw(Vector2 playerPoint);
    // Each icon goes one above the depth, and raises it.
    void DrawEntity(const Entity& entity, int& depth);
    bool IsMainPlayer(const Entity& entity) const;

    Ref<VUILabel> m_lblCoord;
    Ref<SceneObject> m_pPlayer;
    float m_fLastUpdateTime = 0;
    std::vector<int> OtherPlayer;       // an id gets a badge for each time that it is listed
    std::vector<Vector2> m_transSprite; // scripts cannot take these points back
};

} // namespace Vesk
