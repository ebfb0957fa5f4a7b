/*
 * Builds an actor's root object and fits a skeleton and its animator to it.
 */
#include "resources/factory/ActorAssembly.h"

#include "actors/Actor.h"
#include "platform/animation/Animator.h"
#include "platform/animation/controllers/AnimatorController.h"
#include "platform/physics/colliders/BoxCollider.h"
#include "platform/scene/SceneObject.h"
#include "resources/ResManager.h"

namespace Vesk::ActorAssembly {
namespace {

// Centre 1 and height 2 make the box reach from 0 to 2, so it stands on the root's origin.
constexpr Vector3 kActorBoxCenter{0, 1, 0};
constexpr Vector3 kActorBoxSize{0.7f, 2, 0.7f};

} // namespace

std::string SkeletonPath(std::string_view name) {
    return fmt::format("Actor/{}/Skeleton", name);
}

Actor& CreateRoot(std::string_view name, int feetLayer) {
    SceneObject& root = SceneObject::Create(name);
    // The root has feetLayer only while AddFeetPoint runs, so these lines must keep their order.
    root.SetLayer(feetLayer);
    ResManager::AddFeetPoint(root);
    root.SetLayer(HLayerMask::Actor);
    Actor& actor = root.Add<Actor>();
    BoxCollider& box = root.Add<BoxCollider>();
    box.SetCenter(kActorBoxCenter);
    box.SetSize(kActorBoxSize);
    return actor;
}

void GiveOwnController(Animator& animator) {
    // A missing controller also gives null here. Cloning keeps one actor's overrides from reaching
    // others.
    const auto* shared = dynamic_cast<AnimatorOverrideController*>(animator.Controller().get());
    animator.SetController(shared != nullptr ? shared->Clone() : nullptr);
}

void AttachSkeleton(SceneObject& root, SceneObject& skeleton) {
    skeleton.SetParent(&root);
    skeleton.ResetLocalPose();
    // Without a box on the skeleton the root keeps the one it has.
    if (auto* own = skeleton.Get<BoxCollider>()) {
        BoxCollider& box = root.GetOrAdd<BoxCollider>();
        box.SetCenter(own->Center());
        box.SetSize(own->Size());
        own->SetEnabled(false);
    }
}

} // namespace Vesk::ActorAssembly
