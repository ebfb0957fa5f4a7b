/*
 * Builds a single skinned renderer on the root out of those below it. Combine collects the sources
 * and passes them to Merge, which first runs them through Ingredients, then packs the textures,
 * shifts the texture coordinates, destroys the source objects and adds the new renderer. Textures,
 * atlas areas and runs of bones are matched by the order of the sources. A source that is refused
 * throws an Error before the tree is touched, and Combine turns that into a warning.
 */
#include "effects/combining/CombineSkinnedMesher.h"

#include "platform/base/Clock.h"
#include "platform/base/Error.h"
#include "platform/base/Log.h"
#include "platform/render/materials/Material.h"
#include "platform/render/meshes/MeshCombiner.h"
#include "platform/render/renderers/SkinnedMeshRenderer.h"
#include "platform/render/textures/TexturePacker.h"
#include "platform/scene/Declare.h"

namespace Vesk {
namespace {

constexpr int kAtlasWidth = 1024;
constexpr int kAtlasHeight = 512;

// What goes into the combined mesh, in the order of the sources.
struct Ingredients {
    std::vector<std::shared_ptr<Texture2D>> textures;
    // One run per source, repeats included: two sources with 30 and 20 bones give 50 entries even
    // if they share a skeleton, and the second run starts at 30.
    std::vector<Ref<SceneObject>> bones;

    // Throws for a source that does not fit.
    void Add(const SkinnedMeshRenderer& source, SceneObject& root) {
        const std::string& name = source.Owner().Name();
        const auto& mesh = source.GetMesh();
        const auto& material = source.SharedMaterial();
        // The root is refused because Merge destroys the objects of its sources, and the root has
        // to survive to carry the result.
        if (&source.Owner() == &root || !mesh ||
            mesh->BindPoses().size() != source.Bones().size()) {
            throw Error("{} is the root, or has no mesh that fits its bones", name);
        }
        // No material, no main texture and a main texture that is not a Texture2D all end up as
        // null here.
        auto texture =
            material ? std::dynamic_pointer_cast<Texture2D>(material->MainTexture()) : nullptr;
        if (!texture) {
            throw Error("{} has no texture", name);
        }
        textures.push_back(std::move(texture));
        for (const Ref<SceneObject>& bone : source.Bones()) {
            // Looked up by name, so a source rigged to another skeleton is rebound to the bones
            // under this root. An empty slot fails in the same way as a name that is not found.
            bones.emplace_back(bone ? root.FindInTree(bone->Name()) : nullptr);
            if (!bones.back()) {
                throw Error("a bone of {} is missing", name);
            }
        }
        // Checked against the running total of all sources so far. A total of exactly kMaxBones
        // still passes.
        if (bones.size() > Mesh::kMaxBones) {
            throw Error("there are more than {} bones", Mesh::kMaxBones);
        }
    }
};

// A copy whose texture coordinates lie in that area of the atlas.
std::shared_ptr<Mesh> MovedInto(const Mesh& mesh, const Rect& area) {
    // The mesh is shared, so editing it in place would also change whatever else draws it.
    std::shared_ptr<Mesh> moved = mesh.Clone();
    for (Vector2& uv : moved->EditUvs()) {
        // In an area that runs from x 0.5 to 0.75, a coordinate of 0.5 becomes 0.625.
        uv = {Math::Lerp(area.x, area.XMax(), uv.x), Math::Lerp(area.y, area.YMax(), uv.y)};
    }
    return moved;
}

void Merge(SceneObject& root, const std::vector<SkinnedMeshRenderer*>& sources) {
    Ingredients ingredients;
    for (const SkinnedMeshRenderer* source : sources) {
        ingredients.Add(*source, root);
    }
    const auto atlas = std::make_shared<Texture2D>(kAtlasWidth, kAtlasHeight);
    const std::vector<Rect> areas = PackTextures(*atlas, ingredients.textures, 0);
    // The first source's material stands for all, and the others contribute just their main
    // textures. It is cloned so that the shared one keeps its own texture.
    const std::shared_ptr<Material> material = sources.front()->SharedMaterial()->Clone();
    material->SetMainTexture(atlas);

    std::vector<MeshPart> parts;
    for (std::size_t i = 0; i < sources.size(); ++i) {
        const std::shared_ptr<Mesh> mesh = MovedInto(*sources[i]->GetMesh(), areas[i]);
        for (int subMesh = 0; subMesh < mesh->SubMeshCount(); ++subMesh) {
            parts.push_back({mesh, subMesh});
        }
        // The parts hold the clone, so the geometry outlives the source object.
        sources[i]->Owner().Destroy();
    }
    auto& combined = root.Add<SkinnedMeshRenderer>();
    combined.SetMesh(CombineMeshes(parts));
    combined.SetBones(std::move(ingredients.bones));
    combined.SetSharedMaterial(material);
}

} // namespace

VESK_COMPONENT(CombineSkinnedMesher, Component);

SceneObject& CombineSkinnedMesher::Combine(SceneObject& root) {
    const std::int64_t start = Clock::Milliseconds();
    const auto sources = root.GetAllInTree<SkinnedMeshRenderer>();
    // Merge takes the material of the first source, so it must not be called with an empty list.
    if (sources.empty()) {
        return root;
    }
    try {
        Merge(root, sources);
        Log::Info("combine meshes takes : {} ms", Clock::Milliseconds() - start);
    } catch (const Error& error) {
        Log::Warning("The skinned meshes of {} are not combined: {}", root.Name(), error.what());
    }
    return root;
}

} // namespace Vesk
