/*
 * Mirrors edits of scene objects in the JSON tree of the level's file. Open parses the file and
 * maps objects to the records that describe them; a report then finds its record through
 * EditRecordOf and changes the tree in memory, and Save prints it. The state is one document, so a
 * second Open drops the unsaved edits of the first. The tree is an ordered_json, which keeps the
 * file's order of keys.
 */
#include "platform/assets/levels/LevelEdits.h"

#include "platform/assets/AppPaths.h"
#include "platform/assets/AssetCatalog.h"
#include "platform/base/Error.h"
#include "platform/base/Files.h"
#include "platform/base/Text.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Template.h"
#include "platform/scene/declaration/ComponentClass.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <map>

namespace Vesk {
namespace {

using Json = nlohmann::ordered_json;
using Pointer = Json::json_pointer;

constexpr std::size_t kLineLength = 100;

// Where an object is described: in a record, or among that record's overrides.
struct Place {
    Ref<SceneObject> object;
    Pointer record;
    // Empty for an object with a record of its own; otherwise its path below the record's object,
    // used as the key in "overrides".
    std::string overridePath;
};

struct Document {
    std::filesystem::path file;
    Json root;
    std::map<const SceneObject*, Place> places;
    bool isChanged = false;
};

std::optional<Document> document;

void NoteRecords(const SceneObject& parent, const Pointer& list);

// First notes the whole subtree as overrides of this record, then lets the record's own children
// replace those entries with their own records, so the order of the two steps matters.
void NoteRecord(SceneObject& object, const Pointer& record) {
    const std::size_t prefixLength = object.Path().size() + 1;
    document->places[&object] = {&object, record, ""};
    for (SceneObject& child : object.Children()) {
        child.ForEachInTree([&](SceneObject& inner) {
            const std::string path = inner.Path().substr(prefixLength);
            // Where several objects share a path, an override can mean only the one that FindChild
            // returns, so the others get no place here.
            if (object.FindChild(path) == &inner) {
                document->places[&inner] = {&inner, record, path};
            }
        });
    }
    if (document->root[record].contains("children")) {
        NoteRecords(object, record / "children");
    }
}

// A file's own children follow those that a template has brought.
void NoteRecords(const SceneObject& parent, const Pointer& list) {
    const int count = static_cast<int>(document->root[list].size());
    for (int i = 0; i < count; ++i) {
        // With 5 children and 2 records, the records belong to children 3 and 4.
        NoteRecord(parent.Child(parent.ChildCount() - count + i), list / i);
    }
}

Pointer EditRecordOf(const SceneObject& object) {
    const auto found = document->places.find(&object);
    // The keys are bare addresses, so an entry counts only while its Ref still holds.
    if (found == document->places.end() || !found->second.object) {
        throw Error("{} cannot be saved: the level's file has no name for it", object.Path());
    }
    document->isChanged = true;
    const Place& place = found->second;
    if (place.overridePath.empty()) {
        return place.record;
    }
    // An override that is already there stays, as emplace does not replace. The path is a single
    // key even if it contains slashes.
    document->root[place.record]["overrides"].emplace(place.overridePath, Json::object());
    return place.record / "overrides" / place.overridePath;
}

// Several components of one class are a list.
Json& EditFieldsOf(const Component& component) {
    std::vector<Component*> peers = component.Owner().GetAll<Component>();
    std::erase_if(peers,
                  [&](const Component* each) { return &each->Class() != &component.Class(); });
    const std::size_t index = std::ranges::find(peers, &component) - peers.begin();

    Json& components = document->root[EditRecordOf(component.Owner())]["components"];
    Json& entry = *components.emplace(std::string(component.Class().Name()), Json::object()).first;
    if (entry.is_object() && index == 0) {
        return entry;
    }
    // A lone object becomes the first item of a list. For index 2, {a} turns into [{a}] and is
    // then padded to [{a}, {}, {}], whose last item is returned.
    if (entry.is_object()) {
        entry = Json::array({entry});
    }
    while (entry.size() <= index) {
        entry.push_back(Json::object());
    }
    // Good only until the tree next grows, because ordered_json keeps an object's members in a
    // vector. Callers use it at once.
    return entry[index];
}

std::string PathOf(const Asset& asset) {
    for (const auto& root : AssetCatalog::Instance().roots) {
        if (const auto path = root->PathOf(asset)) {
            return *path;
        }
    }
    throw Error("{} cannot be saved: it is no built-in asset", asset.Name());
}

std::string PathOf(const SceneObject& original) {
    if (original.OwningTemplate() == nullptr || original.Parent() != nullptr) {
        throw Error("a copy of {} cannot be saved: it is no whole template", original.Path());
    }
    return PathOf(*original.OwningTemplate());
}

Json Reference(const Asset* asset) {
    return asset != nullptr ? Json(PathOf(*asset)) : Json();
}

Json Numbers(const Vector3& vector) {
    // Widening 0.1f to double would print 0.10000000149011612, so the number goes through the
    // float's text instead.
    const auto shortened = [](float value) {
        return Text::ParseDouble(Text::FormatFloat(value)).value_or(0);
    };
    return Json::array({shortened(vector.x), shortened(vector.y), shortened(vector.z)});
}

// As people write these files: whatever fits stays on one line.
std::string Print(const Json& value, const std::string& indent, std::size_t column) {
    if (!value.is_structured()) {
        return value.dump();
    }
    const std::string inner = indent + "  ";
    std::vector<std::string> items;
    for (const auto& item : value.items()) {
        const std::string key = value.is_object() ? Json(item.key()).dump() + ": " : "";
        items.push_back(key + Print(item.value(), inner, inner.size() + key.size()));
    }
    const auto [open, close] = value.is_object() ? std::pair('{', '}') : std::pair('[', ']');
    std::string line = open + Text::Join(items, ", ") + close;
    // At an indent of 4, the value of "position" starts at column 6 + 12 = 18, so up to 81
    // characters stay on the line. A nested value that was broken breaks this one too.
    if (items.empty() || (column + line.size() < kLineLength && !Text::Contains(line, "\n"))) {
        return line;
    }
    return fmt::format("{}\n{}{}\n{}{}", open, inner, Text::Join(items, ",\n" + inner), indent,
                       close);
}

} // namespace

void LevelEdits::Open(const Template& level) {
    const std::filesystem::path file = AppPaths::Package() / "Levels" / (level.Name() + ".json");
    // Comments in the file are accepted but do not enter the tree, so Save writes none.
    document = Document{file, Json::parse(Files::Read(file), nullptr, true, true), {}};
    NoteRecords(level.Root(), Pointer("/objects"));
}

void LevelEdits::Save() {
    if (document && document->isChanged) {
        Files::Write(document->file, Print(document->root, "", 0) + "\n");
    }
}

void LevelEdits::Close() {
    document.reset();
}

void LevelEdits::AddObject(const SceneObject& object, const SceneObject* original) {
    if (!document) {
        return;
    }
    // The record is complete before the tree is touched, so an original that cannot be named
    // changes nothing.
    Json record = {{"name", object.Name()}};
    if (original != nullptr) {
        record["template"] = PathOf(*original);
    }
    record["position"] = Numbers(object.LocalPosition());
    record["rotation"] = Numbers(object.LocalEuler());
    record["scale"] = Numbers(object.LocalScale());

    SceneObject& parent = Require(object.Parent());
    const Pointer list = EditRecordOf(parent) / "children";
    document->root[list].push_back(std::move(record));
    // Lets later reports find the new object and what its template brought. The push comes first,
    // since the index is the new size less one.
    NoteRecord(parent.Child(object.SiblingIndex()), list / (document->root[list].size() - 1));
}

void LevelEdits::AddComponent(const Component& component) {
    if (document) {
        EditFieldsOf(component);
    }
}

void LevelEdits::SetTemplate(const Component& component, std::string_view field,
                             const SceneObject* original) {
    if (document) {
        // An assignment evaluates its right side first, so a PathOf that throws leaves the tree as
        // it was.
        EditFieldsOf(component)[std::string(field)] =
            original != nullptr ? Json("asset:" + PathOf(*original)) : Json();
    }
}

void LevelEdits::SetAsset(const Component& component, std::string_view field, const Asset* asset) {
    if (document) {
        EditFieldsOf(component)[std::string(field)] = Reference(asset);
    }
}

void LevelEdits::SetAssets(const Component& component, std::string_view field,
                           std::span<const Asset* const> assets) {
    if (!document) {
        return;
    }
    Json& list = EditFieldsOf(component)[std::string(field)] = Json::array();
    std::ranges::transform(assets, std::back_inserter(list), Reference);
}

} // namespace Vesk
