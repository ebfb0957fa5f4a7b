/*
 * Converts the materials of a glTF document into engine materials, along with the base color
 * textures they use. For each source material, ReadGltfMaterials picks a shader, sets color and
 * flags, then attaches a texture from a map shared by the whole call. Textures join the model's
 * parts after the materials.
 */
#include "platform/models/Model.h"
#include "platform/models/gltf/GltfDocument.h"
#include "platform/models/gltf/GltfParts.h"
#include "platform/render/materials/Material.h"
#include "platform/render/textures/Texture2D.h"

#include <map>

namespace Vesk {
namespace {

// Alpha modes other than BLEND and MASK fall through to the opaque shaders.
std::string_view ShaderOf(const tinygltf::Material& material) {
    const bool unlit = material.extensions.contains("KHR_materials_unlit");
    if (material.alphaMode == "BLEND") {
        return unlit ? "Unlit/Transparent" : "Transparent/Diffuse";
    }
    if (material.alphaMode == "MASK") {
        return unlit ? "Unlit/Cutout" : "Lit/Cutout";
    }
    return unlit ? "Unlit" : "Lit";
}

// The factor is linear and gets converted to gamma. Its alpha survives only in BLEND mode and is
// otherwise 1. A factor with fewer than four numbers throws through at().
Color BaseColorOf(const tinygltf::Material& material) {
    const std::vector<double>& factor = material.pbrMetallicRoughness.baseColorFactor;
    const Color color = LinearToGamma({factor.at(0), factor.at(1), factor.at(2), factor.at(3)});
    return material.alphaMode == "BLEND" ? color : color.WithAlpha(1);
}

// Settings that match none of these cases leave the texture as it was decoded.
void ApplySampler(const tinygltf::Sampler& sampler, Texture& texture) {
    if (sampler.magFilter == TINYGLTF_TEXTURE_FILTER_NEAREST) {
        texture.SetFilter(TextureFilter::Point);
    }
    if (sampler.wrapS == TINYGLTF_TEXTURE_WRAP_CLAMP_TO_EDGE) {
        texture.SetWrap(TextureWrap::Clamp);
    } else if (sampler.wrapS == TINYGLTF_TEXTURE_WRAP_MIRRORED_REPEAT) {
        texture.SetWrap(TextureWrap::Mirror);
    }
}

std::shared_ptr<Texture> ReadTexture(const GltfDocument& document, int index) {
    const tinygltf::Texture& source = document.Data().textures.at(index);
    // A texture may name no image; the caller has to cope with the null.
    if (source.source < 0) {
        return nullptr;
    }
    auto texture = Texture2D::Decode(document.ImageBytes(source.source));
    const std::string& imageName = document.Data().images[source.source].name;
    texture->SetName(GltfPartName(source.name.empty() ? imageName : source.name, "Texture", index));
    if (source.sampler >= 0) {
        ApplySampler(document.Data().samplers[source.sampler], *texture);
    }
    return texture;
}

// A missing pair, or one without exactly two items, gives the fallback.
Vector2 ReadPair(const tinygltf::Value& record, const std::string& key, Vector2 fallback) {
    if (!record.Has(key) || record.Get(key).ArrayLen() != 2) {
        return fallback;
    }
    const tinygltf::Value& pair = record.Get(key);
    return {pair.Get(0).GetNumberAsDouble(), pair.Get(1).GetNumberAsDouble()};
}

void ApplyTiling(const tinygltf::TextureInfo& use, Material& material) {
    const auto transform = use.extensions.find("KHR_texture_transform");
    if (transform == use.extensions.end()) {
        return;
    }
    const Vector2 scale = ReadPair(transform->second, "scale", {1, 1});
    const Vector2 offset = ReadPair(transform->second, "offset", {0, 0});
    material.SetTextureScale(PropertyId::MainTexture(), scale);
    // The file counts v from the top.
    material.SetTextureOffset(PropertyId::MainTexture(), {offset.x, 1 - offset.y - scale.y});
}

} // namespace

std::vector<std::shared_ptr<Material>> ReadGltfMaterials(const GltfDocument& document,
                                                         Model& model) {
    std::map<int, std::shared_ptr<Texture>> textures;
    std::vector<std::shared_ptr<Material>> materials;
    for (const tinygltf::Material& source : document.Data().materials) {
        const std::shared_ptr<Material> material = Material::Create(ShaderOf(source));
        material->SetName(GltfPartName(source.name, "Material", materials.size()));
        material->SetMainColor(BaseColorOf(source));
        material->SetDoubleSided(source.doubleSided);
        material->SetFloat("_Cutoff", static_cast<float>(source.alphaCutoff));

        const tinygltf::TextureInfo& use = source.pbrMetallicRoughness.baseColorTexture;
        if (use.index >= 0) {
            // Tests for the key rather than the pointer, so a texture without an image is stored
            // as null and not read again. Materials naming the same index share one Texture.
            if (!textures.contains(use.index)) {
                textures[use.index] = ReadTexture(document, use.index);
            }
            material->SetMainTexture(textures[use.index]);
            ApplyTiling(use, *material);
        }
        // Nothing is skipped, so positions match the file's material indices, by which the
        // importer looks them up.
        materials.push_back(material);
        model.AddPart(material);
    }
    for (const auto& [index, texture] : textures) {
        if (texture) {
            model.AddPart(texture);
        }
    }
    return materials;
}

} // namespace Vesk
