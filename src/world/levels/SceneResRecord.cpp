/*
 * Gives a level's static scenery its meshes and materials from the shared bundle, then combines
 * the scenery. CreateSharedObjects drives it: it collects the records, gets the bundle, lets each
 * record dress its own object before destroying that record, and batches last, because combining
 * has to see the final meshes and materials. The bundle is remembered through a weak pointer, so
 * it is reused only while something else keeps it alive.
 */
#include "world/levels/SceneResRecord.h"

#include "host/tables/Util.h"
#include "platform/assets/AssetBundle.h"
#include "platform/assets/levels/Levels.h"
#include "platform/base/Clock.h"
#include "platform/base/Log.h"
#include "platform/render/materials/Material.h"
#include "platform/render/meshes/Mesh.h"
#include "platform/render/renderers/MeshRenderer.h"
#include "platform/render/renderers/StaticBatching.h"
#include "platform/scene/Declare.h"
#include "platform/scene/SceneGraph.h"
#include "resources/ResManager.h"
#include "resources/bundles/BundleManager.h"

namespace Vesk {
namespace {

// No value when the bundle has nothing of that name, and a null one when it is of another type.
template <typename T>
std::optional<std::shared_ptr<T>> LoadShared(AssetBundle& bundle, std::string_view name) {
    // The untyped load runs only when the typed one gives null, to tell a missing name from an
    // asset of another type. With a Material stored as "a", asking for a Mesh "a" gives a null
    // pointer inside the optional, while asking for "b" gives no value.
    const std::shared_ptr<T> asset = bundle.Load<T>(name);
    if (asset == nullptr && bundle.Load(name) == nullptr) {
        return std::nullopt;
    }
    return asset;
}

void BatchStaticScenery(std::size_t recordCount, std::int64_t startTime) {
    SceneObject* scenery = SceneGraph::Find("StaticEnv");
    if (scenery == nullptr) {
        Log::Error("Level {} has no \"StaticEnv\": create an object of that name and move all "
                   "static scenery under it",
                   Levels::CurrentName());
        return;
    }
    Util::SetToStaticRecursion(*scenery, true);
    // Splits the two durations in the log: with a start at 1000, this at 1250 and the end at 1300,
    // it reports 250 ms for creating and 50 ms for combining. Marking the scenery static counts
    // towards the first.
    const std::int64_t dressedTime = Clock::Milliseconds();
    CombineStatic(*scenery);
    Log::Info("$Scene {0} create {1} shared  object use {2} ms combine static use {3} ms",
              Levels::CurrentName(), recordCount, dressedTime - startTime,
              Clock::Milliseconds() - dressedTime);
}

} // namespace

VESK_COMPONENT(SceneResRecord, Component);

void SceneResRecord::Describe(Fields<SceneResRecord>& fields) {
    fields.Add("matPath", &SceneResRecord::matPath);
    fields.Add("meshPath", &SceneResRecord::meshPath);
    fields.Add("nMeshIndex", &SceneResRecord::nMeshIndex);
    fields.Add("nMatIndex", &SceneResRecord::nMatIndex);
}

void SceneResRecord::CreateSharedObjects() {
    const std::int64_t startTime = Clock::Milliseconds();
    const std::vector<SceneResRecord*> records = SceneGraph::FindAll<SceneResRecord>();
    if (records.empty()) {
        return;
    }
    const std::shared_ptr<AssetBundle> bundle = SharedBundle();
    // The records are still in place at this point, so a later call can try again.
    if (bundle == nullptr) {
        Log::Error("not found shared res bundle SharedPackage_0");
        return;
    }
    for (SceneResRecord* record : records) {
        record->DressFrom(*bundle);
        record->DestroyNow();
    }
    BatchStaticScenery(records.size(), startTime);
}

std::shared_ptr<AssetBundle> SceneResRecord::SharedBundle() {
    std::shared_ptr<AssetBundle> bundle = m_pSharedResBundle.lock();
    // A bundle can still be referenced after it was unloaded, so being alive is not enough.
    if (bundle == nullptr || !bundle->IsLoaded()) {
        ResManager::CallSetBundle(kBundleName);
        // Takes the bundle over and leaves CurrentBundle empty. A null result is stored too, so
        // the next call tries to load again.
        bundle = std::exchange(BundleManager::CurrentBundle, nullptr);
        m_pSharedResBundle = bundle;
    }
    return bundle;
}

void SceneResRecord::DressFrom(AssetBundle& bundle) {
    if (!meshPath.empty()) {
        if (const auto mesh = LoadShared<Mesh>(bundle, meshPath)) {
            InitMesh(*mesh);
        } else {
            Log::Error("Load  Shared Mesh {0} from shared package {1} failed ", meshPath,
                       nMeshIndex);
        }
    }
    if (!matPath.empty()) {
        if (const auto material = LoadShared<Material>(bundle, matPath)) {
            InitMaterial(*material);
        } else {
            Log::Error("Load  Shared Material {0} from shared package {1} failed ", matPath,
                       nMatIndex);
        }
    }
}

void SceneResRecord::InitMesh(std::shared_ptr<Mesh> pSharedMesh) {
    if (auto* renderer = Owner().Get<MeshRenderer>()) {
        renderer->SetMesh(std::move(pSharedMesh));
    }
}

void SceneResRecord::InitMaterial(std::shared_ptr<Material> pMaterial) {
    auto* renderer = Owner().Get<MeshRenderer>();
    if (renderer == nullptr) {
        return;
    }
    // A null material, from an asset of another type, is still assigned but does not enable the
    // renderer.
    if (pMaterial != nullptr) {
        renderer->SetEnabled(true);
    }
    renderer->SetSharedMaterial(std::move(pMaterial));
}

} // namespace Vesk
