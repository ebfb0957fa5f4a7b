/*
 * Sorts shadows into batches by material and by whether they are static, and makes a batch as a
 * child object when the first shadow of its key registers. It also works out the main camera's
 * frustum at most once a frame.
 */
#include "effects/shadows/FS_ShadowManager.h"

#include "effects/shadows/FS_ShadowManagerMesh.h"
#include "platform/base/Clock.h"
#include "platform/base/Log.h"
#include "platform/render/Camera.h"
#include "platform/render/materials/Material.h"
#include "platform/scene/Declare.h"
#include "platform/scene/SceneGraph.h"

namespace Vesk {

VESK_COMPONENT(FS_ShadowManager, Component);

FS_ShadowManager& FS_ShadowManager::Manager() {
    if (!_manager) {
        // The scene is searched only while the cached reference is empty, and a manager placed
        // there is preferred to a new one.
        const auto placed = SceneGraph::FindAll<FS_ShadowManager>();
        _manager = placed.empty() ? &SceneObject::Create("FS_ShadowManager").Add<FS_ShadowManager>()
                                  : placed.front();
    }
    return *_manager;
}

void FS_ShadowManager::registerGeometry(const FS_ShadowSimple& s, FS_MeshKey meshKey) {
    // Indexing adds an empty reference for a new key, which the block below fills. The key's
    // material must not be null there, as its name becomes part of the object's name.
    Ref<FS_ShadowManagerMesh>& batch = shadowMeshes[meshKey];
    if (!batch) {
        const std::string prefix = meshKey.isStatic ? "ShadowMeshStatic_" : "ShadowMesh_";
        SceneObject& object = SceneObject::Create(prefix + meshKey.mat->Name(), &Owner());
        object.SetLayer(HLayerMask::Actor);
        batch = &object.Add<FS_ShadowManagerMesh>();
        // The material has to be set before the shadow registers below, since the batch compares
        // the two.
        batch->shadowMaterial = s.shadowMaterial;
        batch->isStatic = meshKey.isStatic;
    }
    batch->registerGeometry(s);
}

const std::optional<Frustum>& FS_ShadowManager::getCameraFustrumPlanes() {
    // The frame number alone is not enough: it starts at 0, which could pass for a frustum already
    // worked out in frame 0.
    if (fustrumPlanes && frameCalcedFustrum == Clock::Frame()) {
        return fustrumPlanes;
    }
    if (const Camera* camera = Camera::Main()) {
        fustrumPlanes = camera->GetFrustum();
        frameCalcedFustrum = Clock::Frame();
    } else {
        // With no camera nothing is cached, so every call searches and warns again.
        fustrumPlanes.reset();
        Log::Warning("No main camera could be found for visibility culling.");
    }
    return fustrumPlanes;
}

void FS_ShadowManager::OnStart() {
    if (const std::size_t count = SceneGraph::FindAll<FS_ShadowManager>().size(); count > 1) {
        Log::Warning("There should only be one FS_ShadowManger in the scene. Found {}", count);
    }
}

} // namespace Vesk
