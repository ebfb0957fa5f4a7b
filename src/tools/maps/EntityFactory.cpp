/*
 * Turns a tree of generators into one JSON map file. Save gathers every generator into a
 * MapLayout, writes the settings and then the layout into a single record, and exports the
 * finished text. The settings are plain fields that Describe registers by name, and the JSON keys
 * are written separately in WriteSettings, so a new setting has to be added in both places.
 */
#include "tools/maps/EntityFactory.h"

#include "platform/scene/Declare.h"
#include "tools/files/Export.h"
#include "tools/files/JsonWriter.h"
#include "tools/maps/EntityGenerate.h"
#include "tools/maps/MapLayout.h"

namespace Vesk {
namespace {

constexpr std::string_view kMapFolder = "MapFile";

// Writes the vector as a nested record. The caller must have written its key just before, as
// WriteSettings does by passing on the writer that Key returns.
void WriteVector(JsonWriter& json, Vector2 vector) {
    json.Record([&] {
        json.Key("x").Write(MapLayout::Rounded(vector.x));
        json.Key("y").Write(MapLayout::Rounded(vector.y));
    });
}

} // namespace

VESK_COMPONENT(EntityFactory, Component);

void EntityFactory::Describe(Fields<EntityFactory>& fields) {
    fields.Add("mapID", &EntityFactory::mapID);
    fields.Add("id", &EntityFactory::id);
    fields.Add("sceneType", &EntityFactory::sceneType);
    fields.Add("dwSceneType", &EntityFactory::dwSceneType);
    fields.Add("bExportDupl", &EntityFactory::bExportDupl);
    fields.Add("bMonsterPoint", &EntityFactory::bMonsterPoint);
    fields.Add("dwRank", &EntityFactory::dwRank);
    fields.Add("dwLimitLevel", &EntityFactory::dwLimitLevel);
    fields.Add("mapName", &EntityFactory::mapName);
    fields.Add("szSpriteName", &EntityFactory::szSpriteName);
    fields.Add("szMapFile", &EntityFactory::szMapFile);
    fields.Add("dwReviveId", &EntityFactory::dwReviveId);
    fields.Add("CameraFlatAngle", &EntityFactory::CameraFlatAngle);
    fields.Add("BgMusic", &EntityFactory::BgMusic);
    fields.Add("UIOffset", &EntityFactory::UIOffset);
    fields.Add("ZoomRate", &EntityFactory::ZoomRate);
    fields.Add("wOffset", &EntityFactory::wOffset);
    fields.Add("hOffset", &EntityFactory::hOffset);
    fields.Add("TerrainSize", &EntityFactory::TerrainSize);
    fields.Method("Save", &EntityFactory::Save);
    fields.Method("RecreateMapPrefabFile", &EntityFactory::RecreateMapPrefabFile);
}

void EntityFactory::Save() {
    const std::vector<EntityGenerate*> generators = Owner().GetAllInTree<EntityGenerate>();
    // With no generators the method returns before any export, so an earlier map file is left as
    // it was.
    if (generators.empty()) {
        return;
    }
    MapLayout layout;
    for (const EntityGenerate* generator : generators) {
        layout.Gather(*generator);
    }
    JsonWriter json;
    // The settings and the layout's lists become members of the same record, with the settings
    // first.
    json.Record([&] {
        WriteSettings(json);
        layout.Write(json, bMonsterPoint);
    });
    // The text is complete before the first export, so an error while gathering or writing it
    // leaves the files untouched.
    ExportBesideApp(kMapFolder, mapID + ".json", json.Result());
    // The second file has the same content and differs only in its name, which comes from the
    // number `id` instead of the text `mapID`: an id of 7 gives D_7.json. If the first export
    // throws, this one is not reached.
    if (bExportDupl) {
        ExportBesideApp(kMapFolder, fmt::format("D_{}.json", id), json.Result());
    }
}

// Changes only the placed models; the map file is not written until Save is called.
void EntityFactory::RecreateMapPrefabFile() {
    for (EntityGenerate* generator : Owner().GetAllInTree<EntityGenerate>()) {
        generator->RebindModel();
    }
}

void EntityFactory::WriteSettings(JsonWriter& json) const {
    json.Key("id").Write(id);
    // The named types are written as their position in the enum, so GoldInstance gives 3 and
    // reordering the enum would change the exported files. For Other the number comes from
    // dwSceneType.
    json.Key("dwType").Write(sceneType == SceneType::Other ? dwSceneType
                                                           : static_cast<int>(sceneType));
    json.Key("dwRank").Write(dwRank);
    json.Key("dwLimitLevel").Write(dwLimitLevel);
    json.Key("dwReviveId").Write(dwReviveId);
    json.Key("name").Write(mapName);
    // The key is left out when the name is absent or empty. The other texts keep their key, and an
    // absent one is written as null.
    if (szSpriteName && !szSpriteName->empty()) {
        json.Key("szSpriteName").Write(szSpriteName);
    }
    json.Key("szMapFile").Write(szMapFile);
    // A constant, with no field behind it.
    json.Key("PvpRuleId").Write(0);
    json.Key("CameraFlatAngle").Write(CameraFlatAngle);
    json.Key("BgMusic").Write(BgMusic);
    json.Key("ZoomRate").Write(MapLayout::Rounded(ZoomRate));
    json.Key("wOffset").Write(MapLayout::Rounded(wOffset));
    json.Key("hOffset").Write(MapLayout::Rounded(hOffset));
    WriteVector(json.Key("UIOffset"), UIOffset);
    WriteVector(json.Key("TerrainSize"), TerrainSize);
}

} // namespace Vesk
