/*
 * Checks the parsed tree of a glTF file against four tables of paths: indices, sizes, numbers and
 * texts. CheckGltfSchema goes through the tables in turn, and Visit walks each path down the tree
 * and runs a check on whatever it reaches. Nothing is converted or stored; the outcome is either a
 * normal return or a failure raised at the offending node.
 */
#include "platform/models/gltf/GltfSchema.h"

#include "platform/base/DataNode.h"

#include <fmt/core.h>

#include <cstdint>
#include <functional>
#include <limits>
#include <string_view>

namespace Vesk {
namespace {

using Check = std::function<void(const DataNode&)>;

// In a path, "*" stands for each item of a list and "?" for each member of a record.
struct IndexRule {
    std::string_view path;
    std::string_view list;
};

// Each index found at the path is compared with the length of the named list at the top level of
// the file. An index member that the importer starts to use needs a row here.
constexpr IndexRule kIndices[] = {
    {"scene", "scenes"},
    {"scenes/*/nodes/*", "nodes"},
    {"nodes/*/children/*", "nodes"},
    {"nodes/*/mesh", "meshes"},
    {"nodes/*/skin", "skins"},
    {"skins/*/joints/*", "nodes"},
    {"skins/*/inverseBindMatrices", "accessors"},
    {"meshes/*/primitives/*/attributes/?", "accessors"},
    {"meshes/*/primitives/*/targets/*/?", "accessors"},
    {"meshes/*/primitives/*/indices", "accessors"},
    {"meshes/*/primitives/*/material", "materials"},
    {"materials/*/pbrMetallicRoughness/baseColorTexture/index", "textures"},
    {"textures/*/source", "images"},
    {"textures/*/sampler", "samplers"},
    {"images/*/bufferView", "bufferViews"},
    {"animations/*/channels/*/target/node", "nodes"},
    {"animations/*/samplers/*/input", "accessors"},
    {"animations/*/samplers/*/output", "accessors"},
    {"accessors/*/bufferView", "bufferViews"},
    {"accessors/*/sparse/indices/bufferView", "bufferViews"},
    {"accessors/*/sparse/values/bufferView", "bufferViews"},
    {"bufferViews/*/buffer", "buffers"},
};

// Whole numbers that must lie between 0 and the largest int.
constexpr std::string_view kSizes[] = {
    "accessors/*/count",
    "accessors/*/byteOffset",
    "accessors/*/sparse/count",
    "accessors/*/sparse/indices/byteOffset",
    "accessors/*/sparse/values/byteOffset",
    "bufferViews/*/byteOffset",
    "bufferViews/*/byteLength",
    "buffers/*/byteLength",
    "meshes/*/primitives/*/mode",
    "animations/*/channels/*/sampler",
};

constexpr std::string_view kNumbers[] = {
    "nodes/*/translation/*",
    "nodes/*/rotation/*",
    "nodes/*/scale/*",
    "nodes/*/matrix/*",
    "materials/*/alphaCutoff",
    "materials/*/normalTexture/scale",
    "materials/*/pbrMetallicRoughness/baseColorFactor/*",
    "materials/*/pbrMetallicRoughness/baseColorTexture/extensions/KHR_texture_transform/offset/*",
    "materials/*/pbrMetallicRoughness/baseColorTexture/extensions/KHR_texture_transform/scale/*",
};

constexpr std::string_view kTexts[] = {
    "scenes/*/name",     "nodes/*/name",          "meshes/*/name", "materials/*/name",
    "animations/*/name", "materials/*/alphaMode", "buffers/*/uri", "images/*/uri",
};

// Checks whatever the path leads to. Absent members are not its concern.
void Visit(const DataNode& node, std::string_view path, const Check& check) {
    if (path.empty()) {
        check(node);
        return;
    }
    const std::size_t slash = path.find('/');
    const std::string_view step = path.substr(0, slash);
    // The last step has no slash: substr then takes all that remains as the step, and the rest is
    // empty.
    const std::string_view rest = slash == path.npos ? "" : path.substr(slash + 1);
    if (step == "*") {
        for (const DataNode& item : node.Items()) {
            Visit(item, rest, check);
        }
    } else if (step == "?") {
        for (const auto& [key, member] : node.Members()) {
            Visit(member, rest, check);
        }
    } else if (const auto member = node.Find(step)) {
        Visit(*member, rest, check);
    }
}

} // namespace

void CheckGltfSchema(const DataNode& file) {
    for (const IndexRule& rule : kIndices) {
        const auto list = file.Find(rule.list);
        // A missing list counts as empty, so any index into it fails.
        const std::int64_t count = list ? std::ssize(list->Items()) : 0;
        Visit(file, rule.path, [&](const DataNode& node) {
            // With a count of 3, indices 0 to 2 pass while -1 and 3 fail.
            if (const int index = node.AsInt(); index < 0 || index >= count) {
                node.Fail(fmt::format("{} is not among the {} {}", index, count, rule.list));
            }
        });
    }
    for (const std::string_view path : kSizes) {
        Visit(file, path,
              [](const DataNode& node) { node.AsInteger(0, std::numeric_limits<int>::max()); });
    }
    for (const std::string_view path : kNumbers) {
        Visit(file, path, &DataNode::AsFloat);
    }
    for (const std::string_view path : kTexts) {
        Visit(file, path, &DataNode::AsText);
    }
}

} // namespace Vesk
