/*
 * Runs a minimap made of widgets: markers are placed in the image's own coordinates, and the image
 * then slides the opposite way to bring the main player to the centre. A repeated scan gives new
 * entities their markers and learns the player's id, and until that is known the frame update does
 * nothing. Entity markers travel between cacheQueue and dicMapIconItems as entities come and go.
 * Static markers are drawn from the same queue but are destroyed when cleared, not returned.
 */
#include "ui/maps/markers/VUIMapSystem.h"

#include "host/binding/LuaBinding.h"
#include "platform/widgets/core/UITools.h"
#include "platform/widgets/core/UIWidget.h"
#include "ui/maps/MapTools.h"
#include "world/entities/Entity.h"
#include "world/scene/Scene.h"

namespace Vesk {
namespace {

// The repeated call finds its method by this name, so Describe has to register the same one.
constexpr std::string_view kScanMethod = "CheckEntityAvalible";
constexpr float kScanInterval = 1;
constexpr float kFullTurn = 360;
constexpr std::string_view kMarkerName = "marker_icon";
// Where a new marker waits until it is first placed.
constexpr Vector3 kOutOfSight{-1000, -1000, 0};

} // namespace

VESK_LUA_COMPONENT(VUIMapSystem, VUIWidget);

void VUIMapSystem::Describe(Fields<VUIMapSystem>& fields) {
    fields.Add("markerTemplate", &VUIMapSystem::markerTemplate);
    fields.Add("dataModuleMiniMap", &VUIMapSystem::dataModuleMiniMap);
    fields.Add("mapTexure", &VUIMapSystem::mapTexure);
    fields.Add("entityMasker", &VUIMapSystem::entityMasker);
    fields.Method(kScanMethod, &VUIMapSystem::CheckEntityAvalible);
}

void VUIMapSystem::Bind(LuaBinding<VUIMapSystem>& bind) {
    bind.Method("ClearAllIconI", &VUIMapSystem::Lua_ClearAllIcon);
    bind.Method("GetMapImgComponent", &VUIMapSystem::Lua_GetMapImgComponent);
    bind.Method("FlushData", &VUIMapSystem::Lua_FlushData);
    bind.Method("SetViewPortSizeI", [](VUIMapSystem& self, float width, float height) {
        self.dataModuleMiniMap._viewPortSize = {width, height};
    });
    bind.Method("AddStaticPointItem", &VUIMapSystem::Lua_AddStaticPointItem);
}

void VUIMapSystem::SetRotation(float angle) {
    // 450 degrees is stored as 90. The flag below makes UpdateMapRotation apply the angle once.
    dataModuleMiniMap.m_fNorthAngle = Math::Mod(angle, kFullTurn);
    dataModuleMiniMap.isRotatable = true;
}

const MapMakerScript* VUIMapSystem::GetMapMarkItem(int entityId) const {
    const auto found = dicMapIconItems.find(entityId);
    return found != dicMapIconItems.end() ? &found->second : nullptr;
}

void VUIMapSystem::FindParts() {
    VUIWidget::FindParts();
    mapTexure.Init();
}

void VUIMapSystem::OnCreate() {
    VUIWidget::OnCreate();
    // Without the image no scan is started, and the component switches itself off after its first
    // frame.
    isErrorMode = !mapTexure.mapImgObject;
    if (isErrorMode) {
        Log::Warning("not contain mapImg");
        Log::Error("not set mapTexure value, please check!!");
    }
}

void VUIMapSystem::OnStart() {
    if (!isErrorMode) {
        CallRepeatedly(kScanMethod, kScanInterval, kScanInterval);
    }
}

void VUIMapSystem::OnAfterFrame() {
    if (isErrorMode) {
        SetEnabled(false);
    } else if (dataModuleMiniMap.dwPlayerID > 0) {
        // Markers of vanished entities are released first, as Follow would leave them standing at
        // their last place.
        UpdateMakerAvalible();
        UpdateAllMarkers();
        UpdateMapImgPosition();
        UpdateMapRotation();
    }
}

void VUIMapSystem::Lua_FlushData(ILuaState& lua) {
    if (!lua.IsTable(kFirstArgument)) {
        return;
    }
    lua.ForEachPair(kFirstArgument, [&] { ReadSetting(lua.ToText(-2), lua); });
    // Worked out after all the pairs are read, since a Lua table gives them in no fixed order and
    // both the image's height and the terrain's size count.
    dataModuleMiniMap.sceneScaleRatio =
        MapTools::Rescale(GetScaleRatio(), mapTexure.ImageSize(), dataModuleMiniMap.terrainSize);
    // Applied here as well, because frames do not turn the map until the player is known.
    UpdateMapRotation();
}

// The value is on top of the stack.
void VUIMapSystem::ReadSetting(std::string_view key, ILuaState& lua) {
    const auto number = [&](std::string_view name) { return lua.Field<float>(-1, name); };
    // An unknown key changes nothing, and neither does a table setting whose value is not a table.
    if (key == "entityMask") {
        // Only RegisterMapMarker tests the mask, so a narrower one leaves the markers that already
        // exist.
        entityMasker = lua.ToInteger(-1);
    } else if (key == "angle") {
        SetRotation(lua.ToFloat(-1));
    } else if (key == "imgHeigh" && lua.IsTable(-1)) {
        SetMapImgHeigh(lua.Field<int>(-1, "h"), number("a"));
    } else if (key == "size" && lua.IsTable(-1)) {
        SetTerrainSize(number("w"), number("h"));
    } else if (key == "offset" && lua.IsTable(-1)) {
        SetOffset(number("x"), number("y"));
    }
}

VUIWidget* VUIMapSystem::Lua_GetMapImgComponent() const {
    if (!mapTexure.mapImgObject) {
        Log::Warning("not contain mapImg object");
        return nullptr;
    }
    auto* widget = mapTexure.mapImgObject->Get<VUIWidget>();
    if (widget == nullptr) {
        Log::Warning("map img not attach vuiwidget script");
    }
    return widget;
}

void VUIMapSystem::Lua_AddStaticPointItem(float x, float z, LuaCallback dress) {
    std::optional<MapMakerScript> marker = GetUnavliableMarker();
    if (!marker) {
        return;
    }
    // Listed before the script is called, so that clearing the icons from within it takes this one
    // too.
    staticItemList.push_back(*marker);
    // Placed only this once: a later change of offset or scale does not move a static marker.
    marker->SetStaticPosition({x, 0, z}, dataModuleMiniMap);
    dress.Call(marker->vuiWidget(*this));
}

void VUIMapSystem::Lua_ClearAllIcon() {
    // The list is emptied before the walk, so scripts that react to the hiding cannot change what
    // is being walked.
    for (MapMakerScript& marker : std::exchange(staticItemList, {})) {
        marker.DestroySelf();
    }
}

void VUIMapSystem::CheckEntityAvalible() {
    if (Scene::Instance() == nullptr) {
        return;
    }
    UpdateMakerAvalible(); // until the player is known, no frame does this

    // Listed first: FillData may change the scene's table.
    _newcomers.clear();
    for (const EntityTable::Entry& entry : Scene::Main().GetEntities()) {
        // Entities that the mask turned away come up again at each scan, so a wider mask takes
        // effect at the next one.
        if (!dicMapIconItems.contains(entry.id)) {
            _newcomers.push_back(entry.id);
        }
    }
    // FillData is script code and may end this map, hence the check before each newcomer.
    for (std::size_t i = 0; i < _newcomers.size() && IsAlive(); ++i) {
        RegisterMapMarker(_newcomers[i]);
    }
    LearnPlayer();
}

// The map stays with the first main player that it meets.
void VUIMapSystem::LearnPlayer() {
    if (dataModuleMiniMap.dwPlayerID <= 0) {
        const SceneObject* player = Scene::Main().GetMainPlayer();
        const Entity* entity = player != nullptr ? player->Get<Entity>() : nullptr;
        // While there is no player the id stays at -1, and the next scan tries again.
        dataModuleMiniMap.dwPlayerID = entity != nullptr ? entity->GetID() : -1;
    }
}

void VUIMapSystem::RegisterMapMarker(int entityId) {
    // Looked up afresh, since the FillData of an earlier newcomer may have removed this entity.
    const Entity* entity = Scene::Main().GetEntity(entityId);
    const auto mask = static_cast<EntityTypeMask>(entityMasker);
    if (entity == nullptr || !IsInMask(entity->GetEntityType(), mask)) {
        return;
    }
    if (std::optional<MapMakerScript> marker = GetUnavliableMarker()) {
        marker->BindSceneEntity(entityId);
        // The table gets its copy before FillData runs, so GetMapMarkItem already finds the marker
        // by then.
        dicMapIconItems.emplace(entityId, *marker);
        const VUIWidget& widget = marker->vuiWidget(*this);
        LuaCall::Method(*this, "FillData").Run(widget, entityId);
    }
}

void VUIMapSystem::UnregisterMapMarker(int entityId) {
    // Taken out of the table before it is hidden, so the entry stays valid whatever the scripts do
    // on hearing of it. An id without a marker is ignored.
    if (auto entry = dicMapIconItems.extract(entityId)) {
        entry.mapped().UnbindSceneEntity();
        cacheQueue.push_back(entry.mapped());
    }
}

std::optional<MapMakerScript> VUIMapSystem::GetUnavliableMarker() {
    // Scripts may have destroyed icons that were waiting in the pool. Dead ones further back are
    // dropped when they reach the front.
    while (!cacheQueue.empty() && cacheQueue.front().bindObject() == nullptr) {
        cacheQueue.pop_front();
    }
    // A new icon is made only when the pool has run dry, and it needs the image as its parent.
    if (cacheQueue.empty() && mapTexure.mapImgObject) {
        cacheQueue.emplace_back(CreateMarkerObject());
    }
    if (cacheQueue.empty()) {
        Log::Error("GetUnavliableMarker retrun a null value");
        return std::nullopt;
    }
    MapMakerScript marker = cacheQueue.front();
    cacheQueue.pop_front();
    // Markers were hidden when they were released to the pool.
    marker.SetActive(true);
    return marker;
}

SceneObject& VUIMapSystem::CreateMarkerObject() const {
    SceneObject* image = mapTexure.mapImgObject.Get();
    SceneObject& icon = markerTemplate ? UITools::AddChild(image, *markerTemplate)
                                       : SceneObject::Create(kMarkerName, image);
    if (!markerTemplate) {
        icon.SetLayer(HLayerMask::UI);
    }
    icon.SetName(kMarkerName);
    icon.SetLocalPosition(kOutOfSight);
    icon.GetOrAdd<UIWidget>();
    return icon;
}

// Listed first: the scripts hear of a marker being hidden.
void VUIMapSystem::UpdateMakerAvalible() {
    unAvalibleList.clear();
    for (const auto& [entityId, marker] : dicMapIconItems) {
        if (Scene::Main().GetEntity(entityId) == nullptr) {
            unAvalibleList.push_back(entityId);
        }
    }
    for (std::size_t i = 0; i < unAvalibleList.size(); ++i) {
        UnregisterMapMarker(unAvalibleList[i]);
    }
}

void VUIMapSystem::UpdateAllMarkers() {
    for (auto& [entityId, marker] : dicMapIconItems) {
        marker.Follow(dataModuleMiniMap);
    }
}

void VUIMapSystem::UpdateMapImgPosition() {
    const int playerId = dataModuleMiniMap.dwPlayerID;
    // When the mask leaves out players, the player has no marker and the image stays where it is.
    if (GetMapMarkItem(playerId) == nullptr || !mapTexure.mapImgObject) {
        return;
    }
    if (const Entity* player = Scene::Main().GetEntity(playerId)) {
        const Vector3 place = dataModuleMiniMap.ToMap(player->Owner().Position());
        // A player at (20, 35) on the image moves the image to (-20, -35), which puts that spot on
        // the container's origin.
        mapTexure.mapImgObject->SetLocalPosition(-place);
    }
}

void VUIMapSystem::UpdateMapRotation() {
    // On a map that is not static the flag stays set, so the angle is applied if isStatic is
    // turned on later.
    if (!dataModuleMiniMap.isStatic || !dataModuleMiniMap.isRotatable) {
        return;
    }
    dataModuleMiniMap.isRotatable = false;
    if (mapTexure.mapContainer) {
        // Turning the container and not the image makes the map swing about the player.
        MapTools::Turn(*mapTexure.mapContainer, dataModuleMiniMap.m_fNorthAngle);
    }
}

} // namespace Vesk
