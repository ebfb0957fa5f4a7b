#pragma once

#include "ui/maps/area/VUIAreaMap.h"

#include <deque>

namespace Vesk {

class UILabel;

// An area map that scripts turn and place. It draws a path as dots that the player eats, and tells
// the world position under the pointer.
class VUISpinMap : public VUIAreaMap {
public:
    static void Describe(Fields<VUISpinMap>& fields);
    static void Bind(LuaBinding<VUISpinMap>& bind);

    // Adds the dots of one straight leg. Its last one has that sprite, unless the name is empty.
    void MoveTo(Vector2 from, Vector2 to, std::string_view lastSprite);
    void DelAutoLine();
    // The world point under the pointer, to which the tip moves too. None without an event camera,
    // or before the map has a scale.
    std::optional<Vector2> GetMapPos();

    // The scripts' onHover is not called.
    void OnHover(bool isOver) override;

protected:
    void OnCreate() override;
    void OnFrame() override;

private:
    // One dot of the path.
    struct xxsPoint {
        Ref<SceneObject> mPoint;
        Vector2 place; // in whole world units
    };

    void Lua_SetTerrainSize(bool isTerrainReady, float x, float z, float scale);
    void Lua_SetMapRate(float rotation, float xOffset, float zOffset, float x, float y);
    VUISprite& Lua_NewIcon(std::string_view sprite, std::string_view name, float x, float z);
    VUIWidget* Lua_AddIconEffect(std::string_view name);

    void DelOutPoint(Vector2 playerPoint);
    void DrawTips(Vector2 playerPoint);

    Ref<UILabel> _tips;
    std::deque<xxsPoint> lstPoint; // in the order of the path
    int posName = 0;               // the number of the next dot
    bool isDrawtip = false;
    std::string tiptext;
    std::string _coordinates; // kept for its memory
};

} // namespace Vesk
