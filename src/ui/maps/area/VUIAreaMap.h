#pragma once

#include "ui/widgets/basic/VUISprite.h"

namespace Vesk {

// What the big map and the spin map share: a sprite that shows a whole area, with icons at world
// positions and a child "playerIcon" that follows the main player. Points of the world are (x, z).
class VUIAreaMap : public VUISprite {
public:
    static void Bind(LuaBinding<VUIAreaMap>& bind);

    // A child that stands upright, however the map is turned at this moment.
    VUISprite& NewIcon(std::string_view sprite, std::string_view name, Vector2 point);
    void MoveIcon(std::string_view name, Vector2 point);

    // The local position of a world point. All lie at the origin until the map has been measured.
    Vector3 ComputeAPos(Vector2 point) const;
    // Its inverse; none while a scale is 0.
    std::optional<Vector2> ComputeWorldPos(Vector2 place) const;

protected:
    void OnCreate() override;

    // These take whole units and degrees.
    void SetTerrainExtent(float x, float z);
    void SetOffsetAndRotation(float x, float z, float degrees);
    // Takes the scale from the sprite's present size.
    void Measure();

    // False when there is no main player.
    bool FollowPlayer();
    void ShowAt(SceneObject& icon, const SceneObject& subject) const;
    SceneObject* FindIcon(std::string_view name) const;

    Ref<SceneObject> _MainPlayer;
    Ref<SceneObject> player; // its icon

private:
    std::string _iconAtlas = "UIBigMap/Atlas/bigmap";
    Vector2 terrainSize{0, 0};
    Vector2 m_halfPos{0, 0};
    Vector2 _rate{0, 0};   // map units for each world unit
    Vector2 _offset{0, 0}; // added to a world point before it is scaled
    float spinRotation = 0;
};

} // namespace Vesk
