#pragma once

#include "platform/base/EnumNames.h"
#include "platform/math/Vector.h"
#include "platform/scene/Component.h"

#include <optional>
#include <string>

namespace Vesk {

class JsonWriter;

// The root of a map layout: holds the map's settings, and exports them with all that the
// generators below it have placed.
class EntityFactory : public Component {
public:
    enum class SceneType {
        WorldScene,
        SingleInstance,
        MultipleInstance,
        GoldInstance,
        VESK_Instance,
        Other
    };

    static void Describe(Fields<EntityFactory>& fields);

    // Writes the map file, unless there is no generator.
    void Save();
    void RecreateMapPrefabFile();

private:
    void WriteSettings(JsonWriter& json) const;

    std::string mapID;
    int id = 0;
    SceneType sceneType = SceneType::WorldScene;
    int dwSceneType = 0;
    bool bExportDupl = false;
    bool bMonsterPoint = false;
    int dwRank = 0;
    int dwLimitLevel = 0;
    std::optional<std::string> mapName = "";
    std::optional<std::string> szSpriteName = "";
    std::optional<std::string> szMapFile = "";
    int dwReviveId = 0;
    int CameraFlatAngle = 0;
    std::optional<std::string> BgMusic = "";
    Vector2 UIOffset{0};
    float ZoomRate = 0;
    float wOffset = 0;
    float hOffset = 0;
    Vector2 TerrainSize{0};
};

VESK_ENUM_NAMES(EntityFactory::SceneType, WorldScene, SingleInstance, MultipleInstance,
                GoldInstance, VESK_Instance, Other)

} // namespace Vesk
