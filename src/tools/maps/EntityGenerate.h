#pragma once

#include "platform/base/EnumNames.h"
#include "platform/scene/Component.h"
#include "platform/scene/Template.h"

#include <optional>
#include <string>

namespace Vesk {

// A group of a map layout: it says what its children stand for, and can scatter more of them.
class EntityGenerate : public Component {
public:
    enum class EntityType {
        Monster,
        Npc,
        Boss,
        BornPos,
        MapTrans,
        RelivePos,
        StaticEntity,
        Collector,
        EnterLimit,
        Point
    };

    static void Describe(Fields<EntityGenerate>& fields);

    // Adds `count` children at random, up to `range` away on x and z.
    void Generate();
    // Gives the placed copies of a model the present meshes and materials of its template.
    void RebindModel();

    EntityType type = EntityType::Monster;
    int extraType = 0;
    std::optional<std::string> modelName = "";
    int modelId = 0;
    int range = 0;
    int count = 0;
    int order = 0;
    int group = 0;
    TemplateRef modelPrefab;

private:
    void SetModelPrefab(const TemplateRef& prefab);
    void PlaceCopy();
    void Equip(SceneObject& copy) const;
    std::string PlacedModelName() const;
};

VESK_ENUM_NAMES(EntityGenerate::EntityType, Monster, Npc, Boss, BornPos, MapTrans, RelivePos,
                StaticEntity, Collector, EnterLimit, Point)

} // namespace Vesk
