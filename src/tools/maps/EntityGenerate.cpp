/*
 * Scatters copies of a template under a generator, and later brings the looks of placed models up
 * to date from their template. Generate picks the template and has PlaceCopy make each copy, which
 * Equip then fits with the markers its type needs. RebindModel works the other way round: it finds
 * the template from the name of a placed copy. Changes are made on the live objects and also
 * reported to LevelEdits, so a new kind of change needs both steps.
 */
#include "tools/maps/EntityGenerate.h"

#include "platform/assets/Assets.h"
#include "platform/assets/levels/LevelEdits.h"
#include "platform/base/Error.h"
#include "platform/base/Log.h"
#include "platform/base/Text.h"
#include "platform/math/Random.h"
#include "platform/physics/colliders/Collider.h"
#include "platform/render/materials/Material.h"
#include "platform/render/meshes/Mesh.h"
#include "platform/render/renderers/SkinnedMeshRenderer.h"
#include "platform/scene/Declare.h"
#include "tools/maps/EntityMapTrans.h"

namespace Vesk {
namespace {

constexpr std::string_view kCloneSuffix = "(Clone)";
constexpr std::string_view kCapsule = "Prefabs/MapGizmos/Capsule";
constexpr int kFullTurn = 360;

TemplateRef LoadGizmo(std::string_view name) {
    return Assets::Load<Template>(fmt::format("Prefabs/MapGizmos/{}", name));
}

// The offset is in the copy's directions, whatever its scale.
void AddMarker(SceneObject& copy, std::string_view name, const Vector3& offset) {
    const TemplateRef gizmo = LoadGizmo(name);
    if (!gizmo) {
        throw Error("Prefabs/MapGizmos/{} is not found", name);
    }
    // The offset is turned by the copy's rotation, but not scaled. For a copy at the origin that
    // is turned 180 degrees about y, an offset of {0, 0, 2} puts the marker at z = -2.
    SceneObject& marker =
        gizmo->Instantiate(copy.Position() + copy.Rotation() * offset, copy.Rotation());
    marker.SetName(name);
    marker.SetParent(&copy);
    LevelEdits::AddObject(marker, gizmo.Get());
}

void TakeLooks(SkinnedMeshRenderer& skin, const SkinnedMeshRenderer& original) {
    skin.SetMesh(original.GetMesh());
    LevelEdits::SetAsset(skin, "mesh", skin.GetMesh().get());

    skin.SetSharedMaterial(original.SharedMaterial());
    // The materials are read back from the renderer after the change, so that what is reported is
    // what it now holds.
    std::vector<const Asset*> materials;
    for (const std::shared_ptr<Material>& material : skin.SharedMaterials()) {
        materials.push_back(material.get());
    }
    LevelEdits::SetAssets(skin, "materials", materials);
}

} // namespace

VESK_COMPONENT(EntityGenerate, Component);

void EntityGenerate::Describe(Fields<EntityGenerate>& fields) {
    fields.Add("type", &EntityGenerate::type);
    fields.Add("extraType", &EntityGenerate::extraType);
    fields.Add("modelName", &EntityGenerate::modelName);
    fields.Add("modelId", &EntityGenerate::modelId);
    fields.Add("range", &EntityGenerate::range);
    fields.Add("count", &EntityGenerate::count);
    fields.Add("order", &EntityGenerate::order);
    fields.Add("group", &EntityGenerate::group);
    fields.Add("modelPrefab", &EntityGenerate::modelPrefab);
    fields.Method("Generate", &EntityGenerate::Generate);
}

void EntityGenerate::Generate() {
    // All three must be positive, even for the types whose template does not depend on modelId.
    if (modelId <= 0 || range <= 0 || count <= 0) {
        return;
    }
    // These two types have a gizmo named after their enum value, which replaces any template set
    // before. If it is not found, modelPrefab becomes empty and PlaceCopy falls back on the
    // capsule.
    if (type == EntityType::RelivePos || type == EntityType::BornPos) {
        SetModelPrefab(LoadGizmo(EnumName(type)));
    }
    for (int i = 0; i < count; ++i) {
        PlaceCopy();
    }
}

void EntityGenerate::SetModelPrefab(const TemplateRef& prefab) {
    modelPrefab = prefab;
    LevelEdits::SetTemplate(*this, "modelPrefab", prefab.Get());
}

void EntityGenerate::PlaceCopy() {
    // The offsets are whole units around the generator, so a range of 5 keeps x and z between -5
    // and 5. The height is the generator's own.
    const int x = Random::Range(-range, range);
    const int z = Random::Range(-range, range);
    const int facing = Random::Range(0, kFullTurn);

    // The capsule is a template too, since that is what a level's file can name.
    const TemplateRef original = modelPrefab ? modelPrefab : Assets::Load<Template>(kCapsule);
    SceneObject& copy =
        original->Instantiate(Owner().Position() + Vector3(x, 0, z), Math::kIdentity);
    // The capsule gets its template's plain name. PlacedModelName looks for the clone suffix, so
    // it does not take such a copy for a model.
    if (!modelPrefab) {
        copy.SetName(original->Name());
    }
    copy.SetLocalEuler(Vector3(0, facing, 0));
    copy.SetParent(&Owner());
    LevelEdits::AddObject(copy, original.Get());
    // Comes last because AddMarker works from the copy's position and rotation, which must be
    // final by then.
    Equip(copy);
}

// MapLayout finds "talkPos" and "fightPos" by these names and reads the EntityMapTrans component,
// so a name must be changed in both places. The other types get no additions.
void EntityGenerate::Equip(SceneObject& copy) const {
    if (type == EntityType::Npc) {
        AddMarker(copy, "talkPos", {0, 0, 2});
    } else if (type == EntityType::Boss) {
        AddMarker(copy, "fightPos", {0, 0, 3});
    } else if (type == EntityType::MapTrans) {
        LevelEdits::AddComponent(copy.Add<EntityMapTrans>());
        AddMarker(copy, "mapTrans", {0, 3, 0});
    }
}

// The first collider in the tree whose object has the suffix decides, so one generator is expected
// to hold copies of one model. "Wolf(Clone)" has 11 characters, of which the last 7 are cut to
// give "Wolf". Without a match the name is empty, and RebindModel stops.
std::string EntityGenerate::PlacedModelName() const {
    for (const Collider* collider : Owner().GetAllInTree<Collider>()) {
        const std::string& name = collider->Owner().Name();
        if (Text::Contains(name, kCloneSuffix)) {
            return name.substr(0, name.size() - kCloneSuffix.size());
        }
    }
    return {};
}

void EntityGenerate::RebindModel() {
    const std::string name = PlacedModelName();
    Log::Write(Log::Level::Info, name);
    const bool isActor =
        type == EntityType::Monster || type == EntityType::Npc || type == EntityType::Boss;
    if (!isActor || name.empty()) {
        return;
    }
    // The name serves as both folder and file: "Wolf" gives Actor/Wolf/Skeleton/Wolf.
    const std::string path = fmt::format("Actor/{0}/Skeleton/{1}", name, name);
    const TemplateRef model = Assets::Load<Template>(path);
    // Returning here keeps the former modelPrefab and leaves the placed copies as they are.
    if (!model) {
        Log::Error("{} is not found", path);
        return;
    }
    SetModelPrefab(model);

    // Parts are matched by object name. If the template has two skins of the same name, emplace
    // keeps the first. The pointers lead into the template, which `model` holds until the end of
    // the method.
    std::map<std::string, const SkinnedMeshRenderer*> originals;
    for (const auto* skin : model->GetAllInTree<SkinnedMeshRenderer>(Search::IncludeInactive)) {
        originals.emplace(skin->Owner().Name(), skin);
    }
    for (SkinnedMeshRenderer* skin : Owner().GetAllInTree<SkinnedMeshRenderer>()) {
        // A placed skin without a namesake in the template keeps its present mesh and materials.
        if (const auto found = originals.find(skin->Owner().Name()); found != originals.end()) {
            TakeLooks(*skin, *found->second);
        }
    }
}

} // namespace Vesk
