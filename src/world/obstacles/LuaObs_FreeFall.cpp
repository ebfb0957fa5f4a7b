#include "world/obstacles/LuaObs_FreeFall.h"

#include "actors/Actor.h"
#include "actors/movement/Jump.h"
#include "host/Game.h"
#include "host/binding/LuaBinding.h"
#include "platform/animation/Animator.h"
#include "platform/assets/Assets.h"
#include "platform/physics/colliders/BoxCollider.h"
#include "resources/factory/ActorAssembly.h"

namespace Vesk {
namespace {

constexpr std::string_view kStandIn = "ZJ_chuyaoshi";
constexpr std::string_view kStandInBody = "ZJ_chuyaoshi_01";

// Unlike the actors of the resource manager, the stand-in comes from the built-in resources alone,
// through no pool, and without a word to the scripts.
bool GiveSkeleton(Actor& actor) {
    const std::string path = ActorAssembly::SkeletonPath(kStandIn);
    const auto source = Assets::Load<Template>(path);
    if (source == nullptr) {
        Game::LogWithTraceback(Log::Level::Warning,
                               fmt::format("CreateActor Failed {0} Not Exist", path));
        return false;
    }
    SceneObject& skeleton = source->Root().Instantiate();
    skeleton.SetName(kStandIn);
    Animator& animator = skeleton.GetOrAdd<Animator>();
    if (animator.Controller() == nullptr) {
        Log::Warning("ResManager CreateActor Animator is null:{}", kStandIn);
    }
    ActorAssembly::GiveOwnController(animator);
    ActorAssembly::AttachSkeleton(actor.Owner(), skeleton);
    if (auto* box = skeleton.Get<BoxCollider>()) {
        box->Destroy();
    }
    actor.SetEntityRes(EntityRes::Share(source->Root(), skeleton));
    actor.Init(&animator);
    animator.SetCulling(Animator::Culling::AlwaysAnimate);
    return true;
}

bool GiveBody(Actor& actor) {
    const std::string path = fmt::format("Actor/{0}/{1}", kStandIn, kStandInBody);
    const auto source = Assets::Load<Template>(path);
    if (source == nullptr) {
        Game::LogWithTraceback(Log::Level::Warning,
                               "CreateSkinnedMeshes Failed, Not Found Resource " + path);
        return false;
    }
    SceneObject& meshes = source->Root().Instantiate();
    actor.SetMeshPart("body", meshes);
    // An object that SetMeshPart did not bring into the actor's tree is removed here, so that it
    // does not stay behind in the world.
    if (!meshes.IsInside(actor.Owner())) {
        meshes.Destroy();
    }
    actor.Rebind();
    return true;
}

} // namespace

VESK_LUA_COMPONENT(LuaObs_FreeFall, LuaObstacles);

void LuaObs_FreeFall::Describe(Fields<LuaObs_FreeFall>& fields) {
    fields.Add("vPosition1", &LuaObs_FreeFall::vPosition1);
    fields.Add("vPosition2", &LuaObs_FreeFall::vPosition2);
    fields.Add("vPosition3", &LuaObs_FreeFall::vPosition3);
    fields.Add("fanTime", &LuaObs_FreeFall::fanTime);
}

void LuaObs_FreeFall::Bind(LuaBinding<LuaObs_FreeFall>& bind) {
    bind.Property("vPosition1", &LuaObs_FreeFall::vPosition1);
    bind.Property("vPosition2", &LuaObs_FreeFall::vPosition2);
    bind.Property("vPosition3", &LuaObs_FreeFall::vPosition3);
    bind.Read("target", &LuaObs_FreeFall::_cacheActor);
    // Null is refused with an error and the previous target stays, so a script cannot clear it
    // this way.
    bind.Write("target", [](LuaObs_FreeFall& self, Actor* target) {
        if (target != nullptr) {
            self._cacheActor = target;
        } else {
            Log::Error("LuaObs_FreeFall Can't Set Target null....");
        }
    });
}

void LuaObs_FreeFall::PlayParam() {
    if (!_cacheActor) {
        Actor& actor = ActorAssembly::CreateRoot(kStandIn, HLayerMask::Actor);
        actor.InitMoveCtrl();
        actor.BuildBoneMap();
        _cacheActor = &actor;
        // The body is tried only after the skeleton succeeded, and if either fails, this call does
        // not start the fall.
        if (!GiveSkeleton(actor) || !GiveBody(actor)) {
            return;
        }
    }
    StartTranstion();
}

void LuaObs_FreeFall::OnStartTranstion() {
    if (!_cacheActor) {
        return;
    }
    const Vector3 way = vPosition3 - vPosition1;
    // An arc cannot be solved for no duration, so with a time of 0 the gravity and velocity keep
    // their last values.
    if (Time() > 0) {
        gravity = Jump::Solve(way, Time(), vPosition2);
    }
    // Allows one mid-air animation per transition. Restarting a running transition does not come
    // through here, so the flag then stays as it was.
    _hasPlayedMidAir = false;
    Jump::TakeOff(*_cacheActor, way);
}

void LuaObs_FreeFall::OnUpdate(float t, float present) {
    if (!_cacheActor) {
        return;
    }
    SceneObject& thrown = _cacheActor->Owner();
    // Ends exactly on vPosition3 even when the last frame overshoots the time. That frame returns
    // before the check for the mid-air animation.
    if (present >= 1) {
        thrown.SetPosition(vPosition3);
        return;
    }
    thrown.SetPosition(vPosition1 + Jump::OffsetAt(t, vPosition2, gravity));
    // With fanTime 0.5 and frames at 0.4, 0.6 and 0.8, the animation starts at 0.6 only. The
    // exchange must stay last in the condition, since evaluating it sets the flag.
    if (fanTime != 0 && t >= fanTime && !std::exchange(_hasPlayedMidAir, true)) {
        _cacheActor->PlayAnim("jumpFan");
    }
}

} // namespace Vesk
