/*
 * Turns the lists of a MapLayout into JSON members of the record that the caller has open. Write
 * takes the lists in a fixed order, and two templates shape most of them: one gives a list of
 * records, the other a record whose keys are numbers. The small writers fill the record that is
 * already open and build on one another, so a key added to a shared one such as WritePlace shows
 * up in several sections. Coordinates and directions pass through Rounded on the way out.
 */
#include "tools/maps/MapLayout.h"

#include "platform/base/Text.h"
#include "platform/scene/SceneObject.h"
#include "tools/files/JsonWriter.h"
#include "tools/maps/EntityMapTrans.h"

#include <algorithm>

namespace Vesk {
namespace {

using EntityActor = MapLayout::EntityActor;
using EntityCollector = MapLayout::EntityCollector;
using EntityPos = MapLayout::EntityPos;

// A list with one record for each item, whose members `write` gives.
template <typename Items, typename Write>
void WriteRecords(JsonWriter& json, const Items& items, Write write) {
    json.List([&] {
        for (const auto& item : items) {
            json.Record([&] { write(json, item); });
        }
    });
}

// A record with one for each item, under the number that `keyOf` gives. The keys may repeat.
template <typename Items, typename KeyOf, typename Write>
void WriteKeyedRecords(JsonWriter& json, const Items& items, KeyOf keyOf, Write write) {
    // std::invoke lets `keyOf` be a pointer to a member as well as a lambda. It also reaches
    // through an item that is itself a pointer, as the transfers are.
    json.Record([&] {
        for (const auto& item : items) {
            json.Key(std::to_string(std::invoke(keyOf, item))).Record([&] { write(json, item); });
        }
    });
}

void WriteVector(JsonWriter& json, const Vector3& vector,
                 const std::array<std::string_view, 3>& keys = {"x", "y", "z"}) {
    for (int axis = 0; axis < 3; ++axis) {
        json.Key(keys[axis]).Write(MapLayout::Rounded(vector[axis]));
    }
}

void WritePlace(JsonWriter& json, const EntityPos& place) {
    WriteVector(json, place.pos);
    json.Key("fDir").Write(MapLayout::Rounded(place.fDir));
}

void WriteNumberedPlaces(JsonWriter& json, const std::vector<EntityPos>& places) {
    // The number comes from the item's address within the vector, counted from 1: the third place
    // gives 2 + 1 = 3. This holds only while the items are passed by reference; a copy would have
    // an unrelated address.
    const auto numberOf = [&](const EntityPos& place) { return &place - places.data() + 1; };
    WriteKeyedRecords(json, places, numberOf, [](JsonWriter& out, const EntityPos& place) {
        WritePlace(out, place);
        out.Key("group").Write(place.group);
    });
}

void WriteActor(JsonWriter& json, const EntityActor& actor) {
    json.Key("dwModelID").Write(actor.dwModelID);
    WritePlace(json, actor.pos);
}

void WriteNpc(JsonWriter& json, const EntityActor& npc) {
    WriteActor(json, npc);
    // The talk position goes into the same record as the NPC's own x, y and z, so it needs keys of
    // its own.
    WriteVector(json, npc.talkPos, {"xf", "yf", "zf"});
}

void WriteGroupedActor(JsonWriter& json, const EntityActor& actor) {
    WriteActor(json, actor);
    json.Key("order").Write(actor.order);
    json.Key("group").Write(actor.group);
}

void WriteMonster(JsonWriter& json, const EntityActor& monster) {
    // Both numbers must be above zero for either to be written: a monster with order 2 and group 0
    // gets neither key.
    monster.IsGrouped() ? WriteGroupedActor(json, monster) : WriteActor(json, monster);
}

void WriteGroup(JsonWriter& json, const MapLayout::EntityBossGroup& group) {
    json.Key("group").Write(group.group);
    json.Key("dwModelID").Write(group.dwModelID);
    json.Key("monsterNum").Write(group.monsterNum);
    WriteVector(json, group.pos);
}

void WriteTransfer(JsonWriter& json, const EntityMapTrans* transfer) {
    // The radius is only widened to double, not rounded as the coordinates are.
    json.Key("radius").Write(static_cast<double>(transfer->radius));
    WriteVector(json, transfer->Owner().Position());
    json.Key("dwDestMapID").Write(transfer->dwDestMapID);
    WriteVector(json, transfer->dPos, {"dx", "dy", "dz"});
}

void WriteCollector(JsonWriter& json, const EntityCollector& collector) {
    json.Key("dwCollectorID").Write(collector.dwCollectorID);
    json.Key("name").Write(collector.name);
    int number = 0;
    for (const EntityPos& place : collector.posList) {
        json.Key(fmt::format("pos{}", ++number)).Record([&] { WritePlace(json, place); });
    }
}

// Points share the collector's struct but not its keys: the collector ID is written as "dwModelID"
// and the order as "dwExtra". Their places form a list, where a collector has numbered members
// "pos1", "pos2" and so on.
void WritePoint(JsonWriter& json, const EntityCollector& point) {
    json.Key("dwModelID").Write(point.dwCollectorID);
    json.Key("dwExtraType").Write(point.extraType);
    json.Key("name").Write(point.name);
    json.Key("dwGroup").Write(point.group);
    json.Key("dwExtra").Write(point.order);
    WriteRecords(json.Key("point"), point.posList, WritePlace);
}

} // namespace

// By way of the float's own seven digits, so that a half rounds up as the designer typed it.
double MapLayout::Rounded(float value) {
    constexpr int kDecimals = 2;
    const double typed = Text::ParseDouble(Text::FormatFloat(value)).value_or(0);
    // The grouping commas have to go before the text is parsed again: 1234.5 becomes "1,234.50",
    // then "1234.50", then 1234.5.
    const std::string text = Text::Replace(Text::FormatGrouped(typed, kDecimals), ",", "");
    return Text::ParseDouble(text).value_or(0);
}

void MapLayout::Write(JsonWriter& json, bool byModel) const {
    WriteRecords(json.Key("npc"), npcList, WriteNpc);
    // The flag changes only how monsters and bosses are written; the other sections are the same
    // either way.
    byModel ? WriteMonstersByModel(json) : WriteMonsters(json);
    WriteKeyedRecords(json.Key("group"), bossGroupList, &EntityBossGroup::group, WriteGroup);
    WriteKeyedRecords(json.Key("MapTrans"), mapTransList, &EntityMapTrans::dwDestMapID,
                      WriteTransfer);
    WriteNumberedPlaces(json.Key("BornPos"), bornPosList);
    WriteNumberedPlaces(json.Key("relivePos"), relivePosList);
    WriteRecords(json.Key("staticEntity"), staticEntityList, WriteActor);
    WriteRecords(json.Key("collector"), collectorList, WriteCollector);
    WriteRecords(json.Key("point"), pointList, WritePoint);
}

void MapLayout::WriteMonsters(JsonWriter& json) const {
    WriteRecords(json.Key("monster"), monsterList, WriteMonster);
    WriteRecords(json.Key("boss"), bossList, WriteGroupedActor);
}

void MapLayout::WriteMonstersByModel(JsonWriter& json) const {
    std::vector<EntityActor> all = monsterList;
    // A stable sort keeps monsters of one model in the order they were gathered. The bosses are
    // added after it, so they follow the monsters in their own order.
    std::ranges::stable_sort(all, {}, &EntityActor::dwModelID);
    all.insert(all.end(), bossList.begin(), bossList.end());

    // Each run holds neighbours with the same model. Monsters 7, 3, 7 and bosses 9, 3 line up as
    // 3, 7, 7, 9, 3 and give the runs [3], [7, 7], [9], [3]: a boss joins a monster's run only
    // where the two lists meet.
    std::vector<std::vector<EntityActor>> runs;
    for (const EntityActor& actor : all) {
        // The test for empty must come first, as back() needs an element. front() has one because
        // every new run is filled at once.
        if (runs.empty() || runs.back().front().dwModelID != actor.dwModelID) {
            runs.emplace_back();
        }
        runs.back().push_back(actor);
    }
    json.Key("MonsterPoint").List([&] {
        for (const std::vector<EntityActor>& run : runs) {
            // WriteActor leaves out order and group, even for grouped monsters and bosses.
            WriteRecords(json, run, WriteActor);
        }
    });
    // Scripts rely on these being records here, although they are lists otherwise.
    json.Key("monster").Record([] {});
    json.Key("boss").Record([] {});
}

} // namespace Vesk
