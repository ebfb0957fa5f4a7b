/*
 * Chooses, from a field's C++ type, the code that reads it from a node and, where assignment will
 * not do, the code that copies it. Concepts sort out plain values, integers, enumerations and
 * described structs, while containers pass their elements on to the elements' own codecs, so that
 * types nest freely. ReadContext is handed down to resolve assets and object paths, and CloneMap
 * to point references at the new tree.
 */
#pragma once

#include "platform/base/Asset.h"
#include "platform/base/DataNode.h"
#include "platform/base/EnumNames.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Template.h"
#include "platform/scene/declaration/Fields.h"

#include <array>
#include <concepts>
#include <limits>
#include <map>
#include <optional>

// How each kind of field is written in a file; docs/architecture.md has the table.
namespace Vesk {

class Curve;
struct Rect;

void ReadPlain(const DataNode& node, bool& value);
void ReadPlain(const DataNode& node, float& value);
void ReadPlain(const DataNode& node, double& value);
void ReadPlain(const DataNode& node, LayerMask& value);
void ReadPlain(const DataNode& node, std::string& value);
void ReadPlain(const DataNode& node, Vector2& value);
void ReadPlain(const DataNode& node, Vector3& value);
void ReadPlain(const DataNode& node, Vector4& value);
void ReadPlain(const DataNode& node, Quaternion& value);
void ReadPlain(const DataNode& node, Color& value);
void ReadPlain(const DataNode& node, Rect& value);
void ReadPlain(const DataNode& node, Curve& value);

int ReadLayer(const DataNode& node);
int ReadEnum(const DataNode& node, const EnumNames& names);
SceneObject& ReadObjectPath(const DataNode& node, const ReadContext& context);
[[noreturn]] void FailMissing(const DataNode& node, const std::type_info& type);

template <typename T>
std::shared_ptr<T> ReadAsset(const DataNode& node, std::string_view path,
                             const ReadContext& context) {
    // The cast gives null for an asset of another type as well as for a null result, so both end
    // in the same failure. The context must have a resolver.
    auto asset = std::dynamic_pointer_cast<T>(Require(context.assets).Resolve(path, typeid(T)));
    if (!asset) {
        FailMissing(node, typeid(T));
    }
    return asset;
}

// The overloads take non-const references, which rule out arithmetic conversions: an int does not
// match the one for float and goes to IntegerField instead.
template <typename T>
concept PlainField = requires(const DataNode& node, T& value) {
    ReadPlain(node, value);
};

// bool is an integral type as well. Without the exclusion it would fit two specialisations,
// neither preferred, and fail to compile.
template <typename T>
concept IntegerField = std::integral<T> && !PlainField<T>;

template <typename T>
concept EnumField = std::is_enum_v<T>;

template <PlainField T>
struct FieldCodec<T> {
    static void Read(const DataNode& node, T& value, const ReadContext&) { ReadPlain(node, value); }
};

template <IntegerField T>
struct FieldCodec<T> {
    static void Read(const DataNode& node, T& value, const ReadContext&) {
        using Limits = std::numeric_limits<std::conditional_t<(sizeof(T) < 8), T, std::int64_t>>;
        // The permitted range is that of T, such as 0 to 255 for std::uint8_t. Types of eight
        // bytes use the limits of std::int64_t, so an unsigned one stops at 9223372036854775807.
        value =
            static_cast<T>(node.AsInteger(std::is_signed_v<T> ? Limits::min() : 0, Limits::max()));
    }
};

// The enumeration needs its VESK_ENUM_NAMES.
template <EnumField T>
struct FieldCodec<T> {
    static void Read(const DataNode& node, T& value, const ReadContext&) {
        value = static_cast<T>(ReadEnum(node, NamesOf(T{})));
    }
};

// A plain struct with a Describe of its own. Whole files are read this way too.
template <Described T>
struct FieldCodec<T> {
    static void Read(const DataNode& node, T& value, const ReadContext& context) {
        // No caller's key is passed, so each key in the node has to be a declared field.
        Declared().Read(node, &value, context);
    }
    static void Copy(const T& from, T& to, const CloneMap& clones) {
        // Field::address takes a mutable pointer because reading needs one. FieldType::copy
        // receives the source as const again.
        Declared().Copy(const_cast<T*>(&from), &to, clones);
    }

private:
    static const Declaration& Declared() {
        // Built at first use and then shared by every read and copy of T.
        static const Declaration declaration = [] {
            Declaration result;
            DescribeInto<T>(result);
            return result;
        }();
        return declaration;
    }
};

template <typename T>
struct FieldCodec<std::optional<T>> {
    static void Read(const DataNode& node, std::optional<T>& value, const ReadContext& context) {
        // Null leaves the optional empty. Otherwise reading starts from a fresh T, so members that
        // the node omits do not keep values from the old one.
        value.reset();
        if (!node.IsNull()) {
            FieldCodec<T>::Read(node, value.emplace(), context);
        }
    }
    static void Copy(const std::optional<T>& from, std::optional<T>& to, const CloneMap& clones) {
        to.reset();
        if (from) {
            // CopyField, unlike FieldCodec<T>::Copy, also works for element types whose codec has
            // no Copy, by assigning them.
            CopyField(*from, to.emplace(), clones);
        }
    }
};

template <typename T>
struct FieldCodec<std::vector<T>> {
    static void Read(const DataNode& node, std::vector<T>& list, const ReadContext& context) {
        // The list in the file replaces the present one, defaults included, and does not add to
        // it.
        list.clear();
        for (const DataNode& item : node.Items()) {
            FieldCodec<T>::Read(item, list.emplace_back(), context);
        }
    }
    static void Copy(const std::vector<T>& from, std::vector<T>& to, const CloneMap& clones) {
        // `from` and `to` must be different objects, since clearing `to` would otherwise empty the
        // source before it is read.
        to.clear();
        to.reserve(from.size());
        for (const T& item : from) {
            CopyField(item, to.emplace_back(), clones);
        }
    }
};

template <typename T, typename Less>
struct FieldCodec<std::map<std::string, T, Less>> {
    using Map = std::map<std::string, T, Less>;

    static void Read(const DataNode& node, Map& map, const ReadContext& context) {
        map.clear();
        for (const auto& [key, member] : node.Members()) {
            // Indexing creates the element with its defaults, and the codec then reads into it in
            // place.
            FieldCodec<T>::Read(member, map[key], context);
        }
    }
    static void Copy(const Map& from, Map& to, const CloneMap& clones) {
        to.clear();
        for (const auto& [key, value] : from) {
            CopyField(value, to[key], clones);
        }
    }
};

// Having no Copy, this codec falls back on assignment, so the original and its copies share one
// asset.
template <typename T>
struct FieldCodec<std::shared_ptr<T>> {
    static void Read(const DataNode& node, std::shared_ptr<T>& asset, const ReadContext& context) {
        asset = node.IsNull() ? nullptr : ReadAsset<T>(node, node.AsText(), context);
    }
};

template <typename T>
struct FieldCodec<Ref<T>> {
    static void Read(const DataNode& node, Ref<T>& reference, const ReadContext& context) {
        if (node.IsNull()) {
            reference = nullptr;
        } else if constexpr (std::is_same_v<T, SceneObject>) {
            reference = &ReadObjectPath(node, context);
        } else if (!(reference = ReadObjectPath(node, context).Get<T>())) {
            // The path did lead to an object, or ReadObjectPath would have failed. What is missing
            // is a T on it.
            FailMissing(node, typeid(T));
        }
    }
    static void Copy(const Ref<T>& from, Ref<T>& to, const CloneMap& clones) {
        // The cast relies on each copy having its original's class. A reference to a component is
        // redirected only if the map holds the component itself, not just its object.
        to = static_cast<T*>(clones.Relink(from.Get()));
    }
};

// TemplateRef derives from Ref<SceneObject>, but partial specialisations do not match derived
// classes, so it needs a codec of its own.
template <>
struct FieldCodec<TemplateRef> {
    static void Read(const DataNode& node, TemplateRef& reference, const ReadContext& context);
    static void Copy(const TemplateRef& from, TemplateRef& to, const CloneMap& clones);
};

} // namespace Vesk
