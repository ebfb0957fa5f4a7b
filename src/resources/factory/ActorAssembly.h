#pragma once

#include <string>
#include <string_view>

namespace Vesk {

class Actor;
class Animator;
class SceneObject;

} // namespace Vesk

// The steps that every maker of actors takes.
namespace Vesk::ActorAssembly {

std::string SkeletonPath(std::string_view name);

// An actor with its box and its feet point, and no skeleton.
Actor& CreateRoot(std::string_view name, int feetLayer);

// Scripts rely on this: a controller that is no override controller is dropped.
void GiveOwnController(Animator& animator);

// The root's box takes the size of the skeleton's, which is switched off.
void AttachSkeleton(SceneObject& root, SceneObject& skeleton);

} // namespace Vesk::ActorAssembly
