#pragma once

#include "platform/math/Vector.h"

#include <optional>
#include <string>
#include <vector>

namespace Vesk {

class EntityGenerate;
class EntityMapTrans;
class JsonWriter;
class SceneObject;

// What one export has gathered from the generators of a map.
class MapLayout {
public:
    struct EntityPos {
        Vector3 pos{0};
        float fDir = 0;
        int group = 0;
    };

    struct EntityActor {
        int dwModelID = 0;
        EntityPos pos;
        int order = 0;
        int group = 0;
        Vector3 talkPos{0};

        bool IsGrouped() const { return order > 0 && group > 0; }
    };

    struct EntityBossGroup {
        int group = 0;
        int dwModelID = 0;
        Vector3 pos{0};
        int monsterNum = 0;
    };

    struct EntityCollector {
        int dwCollectorID = 0;
        std::optional<std::string> name;
        int extraType = 0;
        int order = 0;
        int group = 0;
        std::vector<EntityPos> posList;
    };

    // To two decimals, as the file has every position and size.
    static double Rounded(float value);

    void Gather(const EntityGenerate& generator);
    // As members of the open record. With `byModel`, the monsters are written as "MonsterPoint".
    void Write(JsonWriter& json, bool byModel) const;

private:
    void GatherChild(const EntityGenerate& generator, const SceneObject& child);

    void WriteMonsters(JsonWriter& json) const;
    void WriteMonstersByModel(JsonWriter& json) const;

    std::vector<EntityActor> monsterList;
    std::vector<EntityActor> bossList;
    std::vector<EntityActor> npcList;
    std::vector<EntityActor> staticEntityList;
    std::vector<EntityPos> bornPosList;
    std::vector<EntityPos> relivePosList;
    std::vector<const EntityMapTrans*> mapTransList;
    std::vector<EntityBossGroup> bossGroupList;
    std::vector<EntityCollector> collectorList;
    std::vector<EntityCollector> pointList;
};

} // namespace Vesk
