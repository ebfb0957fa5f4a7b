/*
 * Turns the records of a file into a tree of scene objects in two passes. In the first, ReadObject
 * copies in a placed template, and ReadContent then lays the record's settings, components,
 * overrides and children over it, coming back to ReadObject for each child. Components are matched
 * or added on the way, but their records only queue in _pending. ReadFields is the second pass and
 * has to run once the tree is complete. _placedParts adds up over the templates placed through one
 * reader, so the limit holds for their sum.
 */
#include "platform/scene/internal/TreeReader.h"

#include "platform/scene/Declare.h"
#include "platform/scene/internal/Cloner.h"

namespace Vesk {
namespace {

// Sits in a component's record beside its fields, but ReadFields applies it itself.
constexpr std::string_view kEnabledKey = "enabled";

// Templates that place templates multiply: a few small files could fill the memory or the stack.
constexpr std::size_t kMaxPlacedParts = 250'000;
// How deep the objects of one file may nest, with those that its templates bring, counted from the
// file's root, whose children are the first level.
constexpr int kMaxDepth = 256;

struct TreeSize {
    std::size_t parts = 0; // objects and components
    int depth = 0;
};

// The first depth is that of the object that will receive the template, so size.depth comes out as
// a depth in the file. For an object at depth 250, a template with six levels below its root
// reaches 256 and still fits.
void Measure(const SceneObject& object, int depth, TreeSize& size) {
    size.parts += 1 + object.GetAll<Component>().size();
    size.depth = std::max(size.depth, depth);
    for (const SceneObject& child : object.Children()) {
        Measure(child, depth + 1, size);
    }
}

int DepthOf(const SceneObject& object) {
    return object.Parent() != nullptr ? DepthOf(*object.Parent()) + 1 : 0;
}

template <typename T>
T ReadValue(const DataNode& node) {
    T value{};
    FieldCodec<T>::Read(node, value, {});
    return value;
}

// The file's own children come later, so only what a placed template brought is reached.
void SpreadLayer(SceneObject& object, int layer) {
    object.ForEachInTree([&](SceneObject& each) {
        // The object itself takes the layer whatever it had before. A descendant that its template
        // put on a layer other than the default one keeps it.
        if (&each == &object || each.Layer() == HLayerMask::Default) {
            each.SetLayer(layer);
        }
    });
}

[[noreturn]] void FailTooDeep(const DataNode& node) {
    node.Fail(fmt::format("the objects nest deeper than {} levels", kMaxDepth));
}

} // namespace

void TreeReader::ReadObject(const DataNode& record, SceneObject& object) {
    if (const auto path = record.Find("template")) {
        PlaceTemplate(*path, object);
    }
    // Runs after the copy, so that what the record says replaces what the template brought.
    ReadContent(record, object);
}

void TreeReader::ReadChildren(const DataNode& list, SceneObject& parent) {
    const std::vector<DataNode> records = list.Items();
    // Children lie one level below their parent, so a parent at depth 255 may still have some and
    // one at 256 may not. An empty list passes at any depth.
    if (!records.empty() && DepthOf(parent) >= kMaxDepth) {
        FailTooDeep(records.front());
    }
    for (const DataNode& record : records) {
        ReadObject(record, SceneObject::Create("", &parent));
    }
}

void TreeReader::ReadFields() {
    for (const auto& [component, record] : _pending) {
        const ReadContext context{&_assets, &component->Owner(), &_root};
        component->Class().Declared().Read(record, component, context, kEnabledKey);
        // Without this key the component stays as it was created, or as its template left it.
        if (const auto enabled = record.Find(kEnabledKey)) {
            component->SetEnabled(enabled->AsBool());
        }
    }
}

void TreeReader::PlaceTemplate(const DataNode& path, SceneObject& object) {
    const auto source = ReadAsset<Template>(path, path.AsText(), {&_assets});
    TreeSize size;
    // Both limits are checked before anything is copied. A template counts in full each time it is
    // placed: one of 100,000 parts fits twice, but the third brings the sum to 300,000 and fails.
    Measure(source->Root(), DepthOf(object), size);
    _placedParts += size.parts;
    if (_placedParts > kMaxPlacedParts) {
        path.Fail(
            fmt::format("the file places more than {} objects and components", kMaxPlacedParts));
    }
    if (size.depth > kMaxDepth) {
        FailTooDeep(path);
    }
    Cloner::CopyInto(source->Root(), object);
    // CopyInto leaves the name alone, so a child that ReadChildren created without one takes the
    // template's. A name in the record still replaces it afterwards, in ReadSettings.
    if (object.Name().empty()) {
        object.SetName(source->Root().Name());
    }
}

void TreeReader::ReadContent(const DataNode& record, SceneObject& object) {
    record.AllowOnly({"name", "template", "tag", "layer", "active", "static", "position",
                      "rotation", "scale", "components", "overrides", "children"});
    // Settings go before overrides, so that a layer given to one child by an override is not lost
    // to the layer spread from here.
    ReadSettings(record, object);
    if (const auto components = record.Find("components")) {
        for (const auto& [className, value] : components->Members()) {
            ReadComponents(className, value, object);
        }
    }
    if (const auto overrides = record.Find("overrides")) {
        ReadOverrides(*overrides, object);
    }
    if (const auto children = record.Find("children")) {
        ReadChildren(*children, object);
    }
}

void TreeReader::ReadSettings(const DataNode& record, SceneObject& object) {
    for (const auto& [key, value] : record.Members()) {
        if (key == "name") {
            object.SetName(value.AsText());
        } else if (key == "tag") {
            object.SetTag(value.AsText());
        } else if (key == "layer") {
            SpreadLayer(object, ReadLayer(value));
        } else if (key == "active") {
            object.SetActive(value.AsBool());
        } else if (key == "static") {
            object.SetStatic(value.AsBool());
        } else if (key == "position") {
            object.SetLocalPosition(ReadValue<Vector3>(value));
        } else if (key == "rotation") {
            object.SetLocalRotation(ReadValue<Quaternion>(value));
        } else if (key == "scale") {
            // A plain number such as 2 is accepted in place of a vector, for a uniform scale.
            object.SetLocalScale(value.IsNumber() ? Vector3(value.AsFloat())
                                                  : ReadValue<Vector3>(value));
        }
    }
}

void TreeReader::ReadOverrides(const DataNode& overrides, const SceneObject& object) {
    for (const auto& [path, record] : overrides.Members()) {
        // The children listed in the same record are created only after this, so a path cannot
        // lead to one of them.
        SceneObject* target = object.FindChild(path);
        if (target == nullptr) {
            record.Fail(fmt::format("\"{}\" has no child \"{}\"", object.Name(), path));
        }
        // The target already has its content, while CopyInto needs an empty object.
        if (const auto nested = record.Find("template")) {
            nested->Fail("an override cannot place a template; give it children instead");
        }
        ReadContent(record, *target);
    }
}

// The n-th record of a class sets the n-th component of that class, which is added when a placed
// template has not brought it.
void TreeReader::ReadComponents(std::string_view className, const DataNode& value,
                                SceneObject& object) {
    const ComponentClass* type = ComponentClass::Find(className);
    if (type == nullptr || !type->CanCreate()) {
        value.FailUnknown("class", className, ComponentClass::CreatableNames());
    }
    std::vector<Component*> present = object.GetAll<Component>();
    // Only the exact class counts: a component of a derived class is not matched.
    std::erase_if(present, [&](const Component* each) { return &each->Class() != type; });
    const std::vector<DataNode> records = value.IsList() ? value.Items() : std::vector{value};
    // With two such components present and three records, the first two records go to those and
    // the third adds one. Present components beyond the last record stay untouched.
    for (std::size_t i = 0; i < records.size(); ++i) {
        _pending.push_back({i < present.size() ? present[i] : &object.Add(*type), records[i]});
    }
}

} // namespace Vesk
