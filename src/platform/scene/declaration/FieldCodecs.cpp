/*
 * Turns the nodes of a data file into plain values, enumerators and references. The ReadPlain
 * overloads lean on DataNode for single values and on ReadNumbers for those written as lists of
 * numbers. References to objects are paths, which FollowPath walks from the owner or, after a
 * leading slash, from the root. Input that does not fit is reported on the node where it stands.
 */
#include "platform/scene/declaration/FieldCodecs.h"

#include "platform/math/Curve.h"
#include "platform/math/Rect.h"

namespace Vesk {
namespace {

// From `least` to four numbers; the missing ones keep their defaults.
Vector4 ReadNumbers(const DataNode& node, std::size_t least, std::size_t most,
                    Vector4 numbers = Vector4(0)) {
    const std::vector<DataNode> items = node.Items();
    // The count is checked before the loop writes by index, since a Vector4 has room for four.
    // Callers must keep `most` within that.
    if (items.size() < least || items.size() > most) {
        node.Fail(least == most ? fmt::format("expected {} numbers", least)
                                : fmt::format("expected {} to {} numbers", least, most));
    }
    for (int i = 0; i < std::ssize(items); ++i) {
        numbers[i] = items[i].AsFloat();
    }
    return numbers;
}

SceneObject* FollowPath(SceneObject* from, std::string_view path) {
    // Each round climbs one parent: "../../Lamp" goes up twice and leaves "Lamp" for FindChild. A
    // final ".." is only two characters long, hence the min. Climbing past the top gives null.
    while (from != nullptr && (path == ".." || path.starts_with("../"))) {
        from = from->Parent();
        path.remove_prefix(std::min<std::size_t>(path.size(), 3));
    }
    return from == nullptr || path.empty() || path == "." ? from : from->FindChild(path);
}

} // namespace

void ReadPlain(const DataNode& node, bool& value) {
    value = node.AsBool();
}

void ReadPlain(const DataNode& node, float& value) {
    value = node.AsFloat();
}

void ReadPlain(const DataNode& node, double& value) {
    value = node.AsDouble();
}

void ReadPlain(const DataNode& node, LayerMask& value) {
    // A bare number is the mask itself, not the index of a layer. The range admits both ways to
    // write 32 set bits, -1 and 4294967295. A list is joined layer by layer, and an empty one
    // gives 0.
    if (!node.IsList()) {
        value = static_cast<LayerMask>(node.AsInteger(INT32_MIN, UINT32_MAX));
        return;
    }
    value = 0;
    for (const DataNode& layer : node.Items()) {
        value |= MaskOf(ReadLayer(layer));
    }
}

void ReadPlain(const DataNode& node, std::string& value) {
    value = node.AsText();
}

void ReadPlain(const DataNode& node, Vector2& value) {
    value = Vector2(ReadNumbers(node, 2, 2));
}

void ReadPlain(const DataNode& node, Vector3& value) {
    // The third number may be left out: [4, 5] reads as (4, 5, 0).
    value = Vector3(ReadNumbers(node, 2, 3));
}

void ReadPlain(const DataNode& node, Vector4& value) {
    value = ReadNumbers(node, 4, 4);
}

void ReadPlain(const DataNode& node, Quaternion& value) {
    // A rotation is written as three Euler angles, not as the quaternion's four components.
    value = Math::FromEuler(Vector3(ReadNumbers(node, 3, 3)));
}

void ReadPlain(const DataNode& node, Color& value) {
    if (node.IsList()) {
        // Starting from ones gives a colour of three numbers a fourth channel of 1, where the
        // usual default would make it 0.
        const Vector4 channels = ReadNumbers(node, 3, 4, Vector4(1));
        value = {channels.x, channels.y, channels.z, channels.w};
    } else if (const auto parsed = Color::FromHex(node.AsText())) {
        value = *parsed;
    } else {
        node.Fail("expected a colour such as \"#ffcc00\"");
    }
}

void ReadPlain(const DataNode& node, Rect& value) {
    const Vector4 numbers = ReadNumbers(node, 4, 4);
    value = {numbers.x, numbers.y, numbers.z, numbers.w};
}

void ReadPlain(const DataNode& node, Curve& value) {
    value = {};
    for (const DataNode& key : node.Items()) {
        // A key may stop after two numbers: [0, 1] becomes the Keyframe {0, 1, 0, 0}.
        const Vector4 numbers = ReadNumbers(key, 2, 4);
        value.AddKey(Keyframe{numbers.x, numbers.y, numbers.z, numbers.w});
    }
}

int ReadLayer(const DataNode& node) {
    // Text must be a known layer name, while a number needs no name and only has to lie in the
    // range.
    return node.IsText() ? ReadEnum(node, NamesOf(HLayerMask::Default))
                         : static_cast<int>(node.AsInteger(0, kLayerCount - 1));
}

int ReadEnum(const DataNode& node, const EnumNames& names) {
    if (node.IsNumber() && !names.NameOf(node.AsInt()).empty()) {
        return node.AsInt();
    }
    // A number that is no enumerator's value gets a second chance as a name, which serves names
    // that consist of digits.
    const std::string name = node.IsNumber() ? std::to_string(node.AsInt()) : node.AsText();
    const std::optional<int> value = names.ValueOf(name);
    if (!value) {
        node.FailUnknown("value", name, names.Names());
    }
    return *value;
}

SceneObject& ReadObjectPath(const DataNode& node, const ReadContext& context) {
    const std::string_view path = node.AsText();
    // "/" alone is the root and an empty path the owner. Where the context has no such object, the
    // walk starts from null and the path fails.
    SceneObject* found = path.starts_with('/') ? FollowPath(context.root, path.substr(1))
                                               : FollowPath(context.owner, path);
    if (found == nullptr) {
        node.Fail(fmt::format("no object at \"{}\"", path));
    }
    return *found;
}

void FailMissing(const DataNode& node, const std::type_info& type) {
    node.Fail(fmt::format("no {} at \"{}\"", TypeName(type), node.AsText()));
}

void FieldCodec<TemplateRef>::Read(const DataNode& node, TemplateRef& reference,
                                   const ReadContext& context) {
    constexpr std::string_view kAssetPrefix = "asset:";
    if (node.IsNull()) {
        reference = nullptr;
    } else if (node.AsText().starts_with(kAssetPrefix)) {
        reference = ReadAsset<Template>(node, node.AsText().substr(kAssetPrefix.size()), context);
    } else {
        SceneObject& source = ReadObjectPath(node, context);
        // Copying an object that holds the owner would copy the copying component along with it.
        if (context.owner != nullptr && context.owner->IsInside(source)) {
            node.Fail("the object to copy holds the component that copies it");
        }
        reference = TemplateRef::Inside(source);
    }
}

void FieldCodec<TemplateRef>::Copy(const TemplateRef& from, TemplateRef& to,
                                   const CloneMap& clones) {
    auto* target = static_cast<SceneObject*>(clones.Relink(from.Get()));
    // Relink returns its argument for null and for objects outside the copied tree. Assigning
    // `from` then keeps its share in the template, and `*target` is reached only for a real copy.
    to = target == from.Get() ? from : TemplateRef::Inside(*target);
}

} // namespace Vesk
