/*
 * Builds a material from a data file. ImportMaterial loads the shader first, because ReadProperty
 * looks up each name in the shader's definition to learn how to read its value. Names that the
 * shader does not declare are errors here, although code may set them on a material.
 */
#include "platform/assets/Importer.h"
#include "platform/render/materials/Material.h"
#include "platform/render/materials/Shader.h"
#include "platform/render/textures/Texture.h"
#include "platform/scene/declaration/FieldCodecs.h"

namespace Vesk {
namespace {

// The long form of a texture value. Keys that are left out keep these defaults, which are those of
// an unset slot.
struct TextureEntry {
    static void Describe(Fields<TextureEntry>& fields) {
        fields.Add("texture", &TextureEntry::texture);
        fields.Add("scale", &TextureEntry::scale);
        fields.Add("offset", &TextureEntry::offset);
    }

    std::shared_ptr<Texture> texture;
    Vector2 scale{1, 1};
    Vector2 offset{0, 0};
};

void ReadTexture(Material& material, PropertyId id, const DataNode& node, ImportContext& context) {
    TextureEntry entry;
    // A texture is either a record with scale and offset or just the texture itself, which then
    // gets scale 1, 1 and offset 0, 0.
    if (node.IsRecord()) {
        FieldCodec<TextureEntry>::Read(node, entry, {&context.Resolver()});
    } else {
        entry.texture = context.Require<Texture>(node);
    }
    // Each setter keeps the other two parts of the slot, so the three calls add up.
    material.SetTexture(id, entry.texture);
    material.SetTextureScale(id, entry.scale);
    material.SetTextureOffset(id, entry.offset);
}

// Passes on the names that the shader does declare, for the error. The views point at strings that
// PropertyId keeps for the whole run.
[[noreturn]] void FailUnknownProperty(const DataNode& node, std::string_view name,
                                      const ShaderDefinition& definition) {
    std::vector<std::string_view> known;
    for (const ShaderProperty& property : definition.properties) {
        known.push_back(property.id.Name());
    }
    node.FailUnknown("property", name, known);
}

// Needs a material that has a shader. The declared type, not the look of the node, decides how the
// value is read.
void ReadProperty(Material& material, std::string_view name, const DataNode& node,
                  ImportContext& context) {
    const ShaderDefinition& definition = material.GetShader()->Definition();
    const ShaderProperty* property = definition.FindProperty(name);
    if (!property) {
        FailUnknownProperty(node, name, definition);
    }
    switch (property->type) {
    case ShaderProperty::Type::Float:
        material.SetFloat(name, node.AsFloat());
        break;
    case ShaderProperty::Type::Vector: {
        // Vectors are read in the form of a colour, and SetColor stores them as the vector that
        // GetVector returns.
        Color value;
        ReadPlain(node, value);
        material.SetColor(name, value);
        break;
    }
    case ShaderProperty::Type::Texture:
        ReadTexture(material, name, node, context);
        break;
    case ShaderProperty::Type::Matrix:
        node.Fail("a matrix can only be set by code");
    }
}

std::shared_ptr<Material> ImportMaterial(ImportContext& context) {
    const DataNode file = context.Data();
    file.AllowOnly({"shader", "queue", "doubleSided", "properties"});
    const DataNode shader = file["shader"];
    auto material = std::make_shared<Material>(
        ReadAsset<Shader>(shader, Shader::PathOf(shader.AsText()), {&context.Resolver()}));
    // Without this key the queue stays at -1, which stands for the shader's own queue.
    if (const auto queue = file.Find("queue")) {
        material->SetQueue(queue->AsInt());
    }
    if (const auto doubleSided = file.Find("doubleSided")) {
        material->SetDoubleSided(doubleSided->AsBool());
    }
    if (const auto properties = file.Find("properties")) {
        for (const auto& [name, node] : properties->Members()) {
            ReadProperty(*material, name, node, context);
        }
    }
    return material;
}

// Ties the function to its file suffix; nothing else here refers to it.
const Importer<Material> kImporter(".material.json", ImportMaterial);

} // namespace
} // namespace Vesk
