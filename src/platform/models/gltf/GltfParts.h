#pragma once

#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

// Turns the pieces of a glTF file into assets. Each function throws on damaged data.
namespace Vesk {

class AnimationClip;
class GltfDocument;
class Material;
class Mesh;
class Model;

struct GltfMesh {
    std::shared_ptr<Mesh> mesh;
    std::vector<int> materials; // one for each sub-mesh; negative for the default
};

// Without bone weights when the skin is negative.
GltfMesh ReadGltfMesh(const GltfDocument& document, int mesh, int skin);

// Adds them and their textures to the model's parts.
std::vector<std::shared_ptr<Material>> ReadGltfMaterials(const GltfDocument& document,
                                                         Model& model);

// A node that is not part of the model has no path.
std::shared_ptr<AnimationClip> ReadGltfClip(const GltfDocument& document, int animation,
                                            std::span<const std::optional<std::string>> nodePaths);

} // namespace Vesk
