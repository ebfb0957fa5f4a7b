/*
 * Turns the text of a shader file into a ShaderDefinition. Parse splits the text into a data
 * header and code, takes a starting definition from a base shader, the screen effect or the
 * defaults, and then lets each header key change it. Properties and switches add to what was
 * inherited, while passes and code replace it. Mistakes in the header are reported through the
 * node where they were found.
 */
#include "platform/render/materials/ShaderDefinition.h"

#include "platform/render/gpu/Gpu.h"
#include "platform/render/materials/Shader.h"
#include "platform/render/textures/Texture2D.h"
#include "platform/scene/declaration/FieldCodecs.h"

#include <algorithm>

namespace Vesk {
namespace {

// The leading newline means that the dashes count only at the start of a line.
constexpr std::string_view kSeparator = "\n---";
constexpr std::size_t kMaxPasses = 8;
constexpr float kDecalOffset = -1;

// The place of the node's text among the names.
std::size_t ReadChoice(const DataNode& node, std::initializer_list<std::string_view> names) {
    const auto found = std::ranges::find(names, node.AsText());
    if (found == names.end()) {
        node.FailUnknown("value", node.AsText(), std::span(names));
    }
    return found - names.begin();
}

// The position in the list becomes the enum value, so names must stand in the order of the enum's
// declaration. A missing key leaves the value as it was.
template <typename Enum>
void ReadOptionalChoice(const DataNode& record, std::string_view key, Enum& value,
                        std::initializer_list<std::string_view> names) {
    if (const auto node = record.Find(key)) {
        value = static_cast<Enum>(ReadChoice(*node, names));
    }
}

bool ReadFlag(const DataNode& record, std::string_view key, bool otherwise) {
    const auto node = record.Find(key);
    return node ? node->AsBool() : otherwise;
}

ShaderProperty ReadProperty(PropertyId id, const DataNode& node) {
    using enum ShaderProperty::Type;
    // A number fills only x, the part that Material::GetFloat reads.
    if (node.IsNumber()) {
        return {id, Float, {node.AsFloat(), 0, 0, 0}};
    }
    if (node.IsList()) {
        ShaderProperty property{id, Vector};
        ReadPlain(node, property.value);
        return property;
    }
    // Made once, when a property that is neither a number nor a list is first read, and then
    // shared by the shaders that name them.
    static const std::array textures = {Texture2D::White(), Texture2D::Solid(Color::kBlack),
                                        Texture2D::Solid({1, 0, 0, 0}),
                                        Texture2D::Solid(Color::kClear)};
    // The first four names match the places in textures, so "red" gives 2. "identity" gives 4, the
    // size of the array, and so means a matrix; a new texture name must go before it, with its
    // texture at the same place.
    const std::size_t choice = ReadChoice(node, {"white", "black", "red", "clear", "identity"});
    if (choice == textures.size()) {
        return {id, Matrix};
    }
    return {id, Texture, {}, textures[choice]};
}

void ReadProperties(const DataNode& record, ShaderDefinition& definition) {
    for (const auto& [name, node] : record.Members()) {
        const PropertyId id(name);
        // A property that a base already declared is replaced rather than doubled, so a shader can
        // change an inherited default or type. It moves to the end of the list.
        std::erase_if(definition.properties, [&](const auto& known) { return known.id == id; });
        definition.properties.push_back(ReadProperty(id, node));
    }
    // Inherited textures count towards the limit too, so this has to follow the merge.
    if (std::ranges::count(definition.properties, ShaderProperty::Type::Texture,
                           &ShaderProperty::type) > Gpu::kMaterialUnitCount) {
        record.Fail("too many textures");
    }
}

// Material::Derived uses the declared properties of switches without a null check and relies on
// this test.
PropertyId ReadDeclared(const DataNode& node, const ShaderDefinition& definition) {
    const PropertyId id(node.AsText());
    if (!definition.FindProperty(id)) {
        node.Fail("no such property");
    }
    return id;
}

void ReadSwitches(const DataNode& record, ShaderDefinition& definition) {
    for (const auto& [macro, node] : record.Members()) {
        ShaderSwitch added{macro};
        // A switch takes one property name or a list of them.
        for (const DataNode& name : node.IsList() ? node.Items() : std::vector{node}) {
            added.properties.push_back(ReadDeclared(name, definition));
        }
        // New switches go after the inherited ones, which therefore keep their bits in
        // Material::Switches. The limit below covers both together.
        definition.switches.push_back(std::move(added));
    }
    if (definition.switches.size() > ShaderDefinition::kMaxSwitches) {
        record.Fail("too many switches");
    }
}

// Starts from a plain ShaderPass, so nothing carries over from a base shader's passes.
ShaderPass ReadPass(const DataNode& node) {
    node.AllowOnly({"blend", "cull", "depthTest", "depthWrite", "decal", "lit", "fog", "define"});
    ShaderPass pass;
    RenderState& state = pass.state;
    ReadOptionalChoice(node, "blend", state.blend,
                       {"off", "alpha", "additive", "premultiplied", "multiply"});
    ReadOptionalChoice(node, "cull", state.cull, {"back", "front", "off"});
    ReadOptionalChoice(node, "depthTest", state.depthTest, {"visible", "hidden", "off"});
    // The default depends on the blend mode, which must be read first: a pass with "alpha" writes
    // no depth unless it asks to, and one with "off" does.
    state.depthWrite = ReadFlag(node, "depthWrite", state.blend == BlendMode::Off);
    state.depthOffset = ReadFlag(node, "decal", false) ? kDecalOffset : 0;
    pass.lit = ReadFlag(node, "lit", false);
    pass.fog = ReadFlag(node, "fog", true);
    if (const auto macros = node.Find("define")) {
        FieldCodec<decltype(pass.macros)>::Read(*macros, pass.macros, {});
    }
    return pass;
}

void ReadPasses(const DataNode& list, ShaderDefinition& definition) {
    // A list of passes replaces the inherited one as a whole; to change one pass, a file has to
    // repeat the others.
    definition.passes.clear();
    for (const DataNode& node : list.Items()) {
        definition.passes.push_back(ReadPass(node));
    }
    // Without the key a definition keeps the passes it began with, so there is always a last pass
    // for Material::Derived to look at.
    if (definition.passes.empty() || definition.passes.size() > kMaxPasses) {
        list.Fail(fmt::format("a shader has 1 to {} passes", kMaxPasses));
    }
}

// The one pass draws both faces, with no depth test and no fog. A screen shader that lists its own
// passes loses these settings and must state them again.
ShaderDefinition ScreenEffect() {
    return {
        .isScreenEffect = true,
        .properties =
            {{PropertyId::MainTexture(), ShaderProperty::Type::Texture, {}, Texture2D::White()}},
        .passes = {{.state = {.cull = CullMode::Off, .depthTest = DepthTest::Off}, .fog = false}}};
}

ShaderDefinition StartingPoint(const DataNode& header, AssetResolver& resolver) {
    // With a base, "screen" is not read: whether it is a screen effect comes from the base. The
    // definition is copied, so the changes made later do not reach the base shader.
    if (const auto base = header.Find("extends")) {
        return ReadAsset<Shader>(*base, Shader::PathOf(base->AsText()), {&resolver})->Definition();
    }
    return ReadFlag(header, "screen", false) ? ScreenEffect() : ShaderDefinition{};
}

} // namespace

ShaderDefinition ShaderDefinition::Parse(std::string_view text, std::string_view fileName,
                                         AssetResolver& resolver) {
    // Without a separator find gives npos, and the whole text is the header.
    const std::string_view headerText = text.substr(0, text.find(kSeparator));
    const DataNode header = DataNode::Parse(headerText, fileName);
    header.AllowOnly({"extends", "screen", "queue", "castsShadows", "movesVertices", "fade",
                      "properties", "switches", "passes"});

    ShaderDefinition definition = StartingPoint(header, resolver);
    // The value so far is the default, so a missing key keeps what the base said.
    definition.castsShadows = ReadFlag(header, "castsShadows", definition.castsShadows);
    definition.movesVertices = ReadFlag(header, "movesVertices", definition.movesVertices);
    if (const auto node = header.Find("queue")) {
        definition.queue = node->AsInt();
    }
    // Properties come before switches and fade, since those two may name only properties that are
    // already declared, whether here or in the base.
    if (const auto node = header.Find("properties")) {
        ReadProperties(*node, definition);
    }
    if (const auto node = header.Find("switches")) {
        ReadSwitches(*node, definition);
    }
    if (const auto node = header.Find("fade")) {
        definition.fadeColor = ReadDeclared(*node, definition);
    }
    if (const auto node = header.Find("passes")) {
        ReadPasses(*node, definition);
    }
    if (headerText.size() < text.size()) {
        // So that the compiler's messages count the lines of the file.
        definition.code = fmt::format("#line {}\n{}", std::ranges::count(headerText, '\n') + 2,
                                      text.substr(headerText.size() + kSeparator.size()));
    }
    // A file may leave out the code only if its base supplies some.
    if (definition.code.empty()) {
        header.Fail("no code follows the header");
    }
    return definition;
}

// Gives null for an undeclared name. The pointer leads into the list, so it holds only while the
// list does not change.
const ShaderProperty* ShaderDefinition::FindProperty(PropertyId id) const {
    const auto found = std::ranges::find(properties, id, &ShaderProperty::id);
    return found == properties.end() ? nullptr : &*found;
}

} // namespace Vesk
