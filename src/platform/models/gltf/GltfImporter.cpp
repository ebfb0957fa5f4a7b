/*
 * Turns a glTF document into a Model: materials, a tree of scene objects, renderers, meshes and
 * animation clips. ModelBuilder holds the state of one import, and Build runs its stages in a
 * fixed order. Nodes come before renderers because a skin may name joints anywhere in the tree,
 * and before clips because those look up nodes by the paths recorded on the way down. Two per-node
 * tables, one of objects and one of paths, link the stages. Damaged input ends the import with an
 * exception.
 */
#include "platform/animation/clips/AnimationClip.h"
#include "platform/assets/Importer.h"
#include "platform/base/Error.h"
#include "platform/models/Model.h"
#include "platform/models/gltf/GltfDocument.h"
#include "platform/models/gltf/GltfParts.h"
#include "platform/render/materials/Material.h"
#include "platform/render/meshes/Mesh.h"
#include "platform/render/renderers/MeshRenderer.h"
#include "platform/render/renderers/SkinnedMeshRenderer.h"
#include "platform/scene/SceneObject.h"

#include <glm/gtc/type_ptr.hpp>

#include <map>
#include <set>
#include <unordered_set>

namespace Vesk {
namespace {

// Bounds the recursion of AddNode, and so its use of the stack. Roots have depth 0, so depth 200
// is accepted and 201 throws.
constexpr int kMaxDepth = 200;

// Starts from the identity pose, applies a full matrix if there is one, then lets separate
// translation, rotation and scale override the matching part. A member whose length is wrong
// counts as absent.
void ReadPose(const tinygltf::Node& node, SceneObject& object) {
    Vector3 position = Math::kZero;
    Quaternion rotation = Math::kIdentity;
    Vector3 scale = Math::kOne;
    if (node.matrix.size() == 16) {
        Math::Decompose(MirrorMatrix(glm::make_mat4(node.matrix.data())), position, rotation,
                        scale);
    }
    if (node.translation.size() == 3) {
        position = MirrorVector(glm::make_vec3(node.translation.data()));
    }
    if (node.rotation.size() == 4) {
        rotation = KeyToRotation(MirrorRotation(glm::make_vec4(node.rotation.data())));
    }
    if (node.scale.size() == 3) {
        scale = glm::make_vec3(node.scale.data());
    }
    object.SetLocalPosition(position);
    object.SetLocalRotation(Math::Normalized(rotation));
    object.SetLocalScale(scale);
}

// Those of the file's scene; in a file without scenes, every node that is nobody's child.
std::vector<int> RootNodes(const tinygltf::Model& file) {
    if (!file.scenes.empty()) {
        // The library leaves defaultScene at -1 when the file names none, so the first scene is
        // taken.
        return file.scenes[std::max(file.defaultScene, 0)].nodes;
    }
    std::set<int> children;
    for (const tinygltf::Node& node : file.nodes) {
        children.insert(node.children.begin(), node.children.end());
    }
    std::vector<int> roots;
    for (int node = 0; node < std::ssize(file.nodes); ++node) {
        // With four nodes where 0 has children 1 and 2, the roots are 0 and 3. Nodes that form a
        // closed ring have no root and are not visited.
        if (!children.contains(node)) {
            roots.push_back(node);
        }
    }
    return roots;
}

class ModelBuilder {
public:
    explicit ModelBuilder(ImportContext& context)
        : _document(context),
          _file(_document.Data()),
          _model(std::make_shared<Model>(context.Name())),
          _objects(_file.nodes.size()),
          _paths(_file.nodes.size()) {}

    std::shared_ptr<Model> Build() {
        _materials = ReadGltfMaterials(_document, *_model);
        for (const int node : RootNodes(_file)) {
            AddNode(node, _model->Root(), "", 0);
        }
        for (std::size_t node = 0; node < _objects.size(); ++node) {
            // Nodes outside the chosen scene have no object and get no renderer; their meshes can
            // still arrive through AddUnusedMeshes.
            if (_objects[node] && _file.nodes[node].mesh >= 0) {
                AddRenderer(_file.nodes[node], *_objects[node]);
            }
        }
        AddUnusedMeshes();
        for (int animation = 0; animation < std::ssize(_file.animations); ++animation) {
            _model->AddPart(ReadGltfClip(_document, animation, _paths));
        }
        return _model;
    }

private:
    void AddNode(int index, SceneObject& parent, const std::string& prefix, int depth) {
        // The object table doubles as the visited mark. It is filled before the children are
        // walked, so a cycle is caught on its return to this node.
        if (_objects[index]) {
            throw Error("node {} is its own ancestor or has two parents", index);
        }
        if (depth > kMaxDepth) {
            throw Error("the nodes nest deeper than {}", kMaxDepth);
        }
        const tinygltf::Node& node = _file.nodes[index];
        // Clips find their nodes by path, so each path must name exactly one.
        std::string name = GltfPartName(node.name, "Node", index);
        // A slash separates the levels of a path, so "arm/left" becomes "arm_left".
        std::ranges::replace(name, '/', '_');
        // The insertion is also the test, so the loop ends with the path claimed. If node 7 is a
        // second "Arm" under one parent, it becomes "Arm_7".
        while (!_takenPaths.insert(prefix + name).second) {
            name += fmt::format("_{}", index);
        }

        SceneObject& object = SceneObject::Create(name, &parent);
        ReadPose(node, object);
        _objects[index] = &object;
        _paths[index] = prefix + name;
        for (const int child : node.children) {
            AddNode(child, object, prefix + name + '/', depth + 1);
        }
    }

    void AddRenderer(const tinygltf::Node& node, SceneObject& object) {
        const GltfMesh& source = MeshOf(node.mesh, node.skin);
        if (source.materials.empty()) {
            return;
        }
        std::vector<std::shared_ptr<Material>> materials;
        for (const int material : source.materials) {
            materials.push_back(material < 0 ? Material::Default() : _materials[material]);
        }
        if (node.skin < 0) {
            auto& renderer = object.Add<MeshRenderer>();
            renderer.SetMesh(source.mesh);
            renderer.SetSharedMaterials(std::move(materials));
            return;
        }
        auto& renderer = object.Add<SkinnedMeshRenderer>();
        renderer.SetMesh(source.mesh);
        renderer.SetSharedMaterials(std::move(materials));
        // Bones keep the order of the skin's joints, which the bind poses and the vertices' bone
        // numbers share.
        renderer.SetBones(BonesOf(_file.skins[node.skin]));
    }

    std::vector<Ref<SceneObject>> BonesOf(const tinygltf::Skin& skin) const {
        std::vector<Ref<SceneObject>> bones;
        for (const int joint : skin.joints) {
            if (!_objects[joint]) {
                throw Error("joint {} is not in the scene", joint);
            }
            bones.emplace_back(_objects[joint]);
        }
        return bones;
    }

    const GltfMesh& MeshOf(int mesh, int skin) {
        // Nodes with the same mesh and skin share one Mesh, added to the model once; another skin
        // means another reading. References into the nested maps stay valid as entries are added.
        GltfMesh& known = _meshes[mesh][skin];
        if (!known.mesh) {
            known = ReadGltfMesh(_document, mesh, skin);
            _model->AddPart(known.mesh);
        }
        return known;
    }

    void AddUnusedMeshes() {
        for (int mesh = 0; mesh < std::ssize(_file.meshes); ++mesh) {
            // Being present under whichever skin counts as used, so this must follow the
            // renderers.
            if (!_meshes.contains(mesh)) {
                MeshOf(mesh, -1);
            }
        }
    }

    const GltfDocument _document;
    const tinygltf::Model& _file;
    const std::shared_ptr<Model> _model;
    std::vector<SceneObject*> _objects;             // by node
    std::vector<std::optional<std::string>> _paths; // by node
    std::unordered_set<std::string> _takenPaths;
    std::vector<std::shared_ptr<Material>> _materials;
    std::map<int, std::map<int, GltfMesh>> _meshes; // by mesh and skin, which gives the bind poses
};

std::shared_ptr<Model> ImportModel(ImportContext& context) {
    return ModelBuilder(context).Build();
}

const Importer<Model, Template> kTextImporter(".gltf", ImportModel);
const Importer<Model, Template> kBinaryImporter(".glb", ImportModel);

} // namespace
} // namespace Vesk
