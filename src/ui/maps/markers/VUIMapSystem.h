#pragma once

#include "platform/scene/Template.h"
#include "ui/framework/VUIWidget.h"
#include "ui/maps/markers/DataMiniMap.h"
#include "ui/maps/markers/MapMakerScript.h"
#include "ui/maps/markers/MapTexture.h"
#include "world/entities/EntityType.h"

#include <deque>
#include <map>
#include <optional>
#include <vector>

namespace Vesk {

// A minimap of widgets: an image that slides to keep the main player in the centre, with a pooled
// marker for each entity of the chosen kinds. The scripts dress the markers in their FillData.
class VUIMapSystem : public VUIWidget {
public:
    static void Describe(Fields<VUIMapSystem>& fields);
    static void Bind(LuaBinding<VUIMapSystem>& bind);

    // The north angle, in degrees.
    void SetRotation(float angle);
    void SetOffset(float x, float z) { dataModuleMiniMap.offsetPos = {x, z}; }
    Vector2 GetOffset() const { return dataModuleMiniMap.offsetPos; }
    // The scale follows these two when the scripts next flush their settings.
    void SetTerrainSize(float x, float z) { dataModuleMiniMap.terrainSize = {x, z}; }
    void SetMapImgHeigh(int height, float aspect) { mapTexure.SetHeigh(height, aspect); }
    Vector2 GetScaleRatio() const { return dataModuleMiniMap.sceneScaleRatio; }
    // None for an entity without a marker.
    const MapMakerScript* GetMapMarkItem(int entityId) const;

protected:
    void FindParts() override;
    void OnCreate() override;
    void OnStart() override;
    void OnAfterFrame() override;

private:
    void Lua_FlushData(ILuaState& lua);
    void ReadSetting(std::string_view key, ILuaState& lua);
    VUIWidget* Lua_GetMapImgComponent() const;
    void Lua_AddStaticPointItem(float x, float z, LuaCallback dress);
    void Lua_ClearAllIcon();

    void CheckEntityAvalible();
    void LearnPlayer();
    void RegisterMapMarker(int entityId);
    void UnregisterMapMarker(int entityId);
    // An active marker that is not in use; logs an error when there can be none.
    std::optional<MapMakerScript> GetUnavliableMarker();
    SceneObject& CreateMarkerObject() const;

    void UpdateMakerAvalible();
    void UpdateAllMarkers();
    void UpdateMapImgPosition();
    void UpdateMapRotation();

    TemplateRef markerTemplate;
    DataMiniMap dataModuleMiniMap;
    MapTexture mapTexure;
    int entityMasker = static_cast<int>(EntityType::Npc) | static_cast<int>(EntityType::Player) |
                       static_cast<int>(EntityType::Monster);
    bool isErrorMode = false;

    std::map<int, MapMakerScript> dicMapIconItems; // by entity id
    std::deque<MapMakerScript> cacheQueue;
    std::vector<MapMakerScript> staticItemList;
    std::vector<int> unAvalibleList;
    std::vector<int> _newcomers;
};

} // namespace Vesk
