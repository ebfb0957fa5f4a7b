/*
 * Sorts what the generators have placed into one list per kind, ready to be written out. Gather
 * decides by the generator's type: Collector and Point give one entry that holds all child
 * positions, and the other types go child by child through GatherChild. Nothing is cleared between
 * calls, so the lists grow over all generators gathered into the same layout.
 */
#include "tools/maps/MapLayout.h"

#include "platform/scene/SceneObject.h"
#include "tools/maps/EntityGenerate.h"
#include "tools/maps/EntityMapTrans.h"

namespace Vesk {
namespace {

using Type = EntityGenerate::EntityType;

Vector3 MarkerPosition(const SceneObject& object, std::string_view name, const Vector3& fallback) {
    const SceneObject* marker = object.FindChild(name);
    return marker != nullptr ? marker->Position() : fallback;
}

MapLayout::EntityCollector Collect(const EntityGenerate& generator) {
    MapLayout::EntityCollector collector{generator.modelId,   generator.modelName,
                                         generator.extraType, generator.order,
                                         generator.group,     {}};
    for (const SceneObject& child : generator.Owner().Children()) {
        // The position comes from Position, but the angle is the child's own, relative to the
        // generator. GatherChild starts from Euler instead.
        collector.posList.push_back({child.Position(), child.LocalEuler().y});
    }
    return collector;
}

} // namespace

void MapLayout::Gather(const EntityGenerate& generator) {
    if (generator.type == Type::Collector) {
        collectorList.push_back(Collect(generator));
    } else if (generator.type == Type::Point) {
        pointList.push_back(Collect(generator));
    } else {
        for (const SceneObject& child : generator.Owner().Children()) {
            GatherChild(generator, child);
        }
    }
}

// One generator can feed two lists, since monsters and bosses may also add to bossGroupList.
void MapLayout::GatherChild(const EntityGenerate& generator, const SceneObject& child) {
    const EntityPos place{child.Position(), child.Euler().y};
    EntityActor actor{generator.modelId, place, generator.order, generator.group};
    const auto addGroupAt = [&](const Vector3& position) {
        bossGroupList.push_back({generator.group, generator.modelId, position, generator.count});
    };

    switch (generator.type) {
    case Type::Monster:
        monsterList.push_back(actor);
        // A grouped monster adds its group at the generator's position, not at its own.
        if (actor.IsGrouped()) {
            addGroupAt(generator.Owner().Position());
        }
        break;
    case Type::Npc:
        // An NPC without the marker gets a zero talkPos.
        actor.talkPos = MarkerPosition(child, "talkPos", Math::kZero);
        npcList.push_back(actor);
        break;
    case Type::Boss:
        bossList.push_back(actor);
        // A boss adds its group whether or not it is grouped, at its fightPos marker or, without
        // one, where it stands.
        addGroupAt(MarkerPosition(child, "fightPos", place.pos));
        break;
    case Type::BornPos:
        bornPosList.push_back({place.pos, place.fDir, generator.group});
        break;
    case Type::MapTrans:
        // Children without the component are passed over. The list takes the component's pointer,
        // so the scene objects must outlive the layout's use.
        if (const EntityMapTrans* transfer = child.Get<EntityMapTrans>()) {
            mapTransList.push_back(transfer);
        }
        break;
    case Type::RelivePos:
        relivePosList.push_back(place);
        break;
    case Type::StaticEntity:
        // Replaces the angle set above with the one relative to the generator.
        actor.pos.fDir = child.LocalEuler().y;
        staticEntityList.push_back(actor);
        break;
    // EnterLimit ends here and adds nothing; Collector and Point were already dealt with in
    // Gather.
    default:
        break;
    }
}

} // namespace Vesk
