/*
 * Carries an actor through a timed leap and tells a script listener about its phases. Scripts
 * write the keys and then bStartBehavior; PlanFlight turns the keys into an acceleration and a
 * hang time, and OnFrame computes the position from the time since the start. AdvancePhase moves
 * the state from Up over Show to Down, and EndLeap brings it back to None. The listener is shared
 * by all instances, so a leap may call a function that another one registered.
 */
#include "actors/movement/ActorFlyBehavior.h"

#include "actors/Actor.h"
#include "actors/movement/Jump.h"
#include "host/binding/LuaBinding.h"
#include "host/helpers/QuietCall.h"
#include "platform/base/Clock.h"

namespace Vesk {
namespace {

// A leap is over when less time than this is left.
constexpr float kLandingTime = 0.02f;

} // namespace

VESK_LUA_COMPONENT(ActorFlyBehavior, LuaObject);

void ActorFlyBehavior::Describe(Fields<ActorFlyBehavior>& fields) {
    fields.Add("StartPosition", &ActorFlyBehavior::StartPosition);
    fields.Add("EndPosition", &ActorFlyBehavior::EndPosition);
    fields.Add("LerpSpeed", &ActorFlyBehavior::LerpSpeed);
    fields.Add("LifeTime", &ActorFlyBehavior::LifeTime);
    fields.Add("UpTime", &ActorFlyBehavior::UpTime);
    fields.Add("DownTime", &ActorFlyBehavior::DownTime);
    fields.Add("ExitDefault", &ActorFlyBehavior::ExitDefault);
}

void ActorFlyBehavior::Bind(LuaBinding<ActorFlyBehavior>& bind) {
    BindListener(bind);
    bind.Write("StartPosition", &ActorFlyBehavior::StartPosition);
    bind.Write("EndPosition", &ActorFlyBehavior::EndPosition);
    bind.Write("LerpSpeed", &ActorFlyBehavior::LerpSpeed);
    bind.Write("LifeTime", &ActorFlyBehavior::LifeTime);
    bind.Write("UpTime", &ActorFlyBehavior::UpTime);
    bind.Write("DownTime", &ActorFlyBehavior::DownTime);
    bind.Property("ExitDefault", &ActorFlyBehavior::ExitDefault);
    bind.Property("target", &ActorFlyBehavior::mTargetActor, &ActorFlyBehavior::SetTarget);
    bind.Read("FlyState", &ActorFlyBehavior::mFlyState);
    // Scripts rely on this: it is read under one name and written under another.
    bind.Read("StartBehavior",
              [](ActorFlyBehavior& self) { return self.mFlyState != ActorFlyStateType::None; });
    // Writing false ends the leap through EndLeap, which calls the listener and uses it up, even
    // when no leap is running.
    bind.Write("bStartBehavior", [](ActorFlyBehavior& self, bool start) {
        start ? self.OnActorBehaviorEnter() : self.EndLeap();
    });
}

// These two are all the methods that its table has.
void ActorFlyBehavior::BindListener(LuaBinding<ActorFlyBehavior>& bind) {
    for (const char* name : {"SetLocalPosition", "GetLocalPosition", "SetLocalRotate",
                             "GetLocalRotate", "LookAt", "SetParent"}) {
        bind.DropInheritedMethod(name);
    }
    bind.Method("RegisterBehaviorListener", [](LuaCallback listener, ILuaState& lua) {
        // Remembered so that OnDestroy can tell whose listener it is.
        _listenerRegistrar = &lua.To<ActorFlyBehavior>(1);
        BehaviorListenerIndex = std::move(listener);
    });
    // Any instance may release the listener, not just the one that registered it.
    bind.Method("UnRegisterBehaviorListener", [](ILuaState& lua) {
        Require(lua.To<ActorFlyBehavior*>(1));
        BehaviorListenerIndex.Release();
    });
}

void ActorFlyBehavior::SetTarget(Actor* actor) {
    if (actor != nullptr) {
        mTargetActor = actor;
    } else {
        Log::Error(" Can't Set Target null....");
    }
}

// Overwrites the target and the state, so a target or a start written before this has run is lost.
void ActorFlyBehavior::OnStart() {
    mTargetActor = Owner().Get<Actor>();
    mFlyState = ActorFlyStateType::None;
}

void ActorFlyBehavior::OnDestroy() {
    // The end of another instance must not take away a listener that it did not register.
    if (_listenerRegistrar == this) {
        BehaviorListenerIndex.Release();
    }
    LuaObject::OnDestroy();
}

void ActorFlyBehavior::OnActorBehaviorEnter() {
    // Comes before the start because it may lengthen LifeTime, by which OnFrame judges the end.
    PlanFlight();
    mStartTime = Clock::PreciseTime();
    mFlyState = ActorFlyStateType::Up;
    if (mTargetActor) {
        Jump::TakeOff(*mTargetActor, EndPosition - StartPosition);
    }
}

// Scripts rely on this: phases that outlast the given life lengthen the leap, which then
// overshoots.
void ActorFlyBehavior::PlanFlight() {
    // Picked before LifeTime is changed below. With a life of 1 and phases of 0.4 each, the actor
    // hangs for 0.2. With a life of 0.5 the curve is solved for 0.5 but flown for 0.8; as LifeTime
    // is written back, a second start with the same keys solves for 0.8.
    const float time = LifeTime > 0 ? LifeTime : UpTime + DownTime;
    if (time > 0) {
        mAcceleration = Jump::Solve(EndPosition - StartPosition, time, LerpSpeed);
    }
    ShowTime = LifeTime - UpTime - DownTime;
    if (ShowTime <= 0) {
        ShowTime = 0;
        LifeTime = UpTime + DownTime;
    }
}

void ActorFlyBehavior::OnFrame() {
    if (mFlyState == ActorFlyStateType::None || !mTargetActor || LifeTime == 0) {
        return;
    }
    const auto time = static_cast<float>(Clock::PreciseTime() - mStartTime);
    // Landing does not move the actor to EndPosition: it stays where the last frame put it.
    if (LifeTime - time < kLandingTime) {
        EndLeap();
        return;
    }
    // Computed before the phase advances, since the listener may rewrite LerpSpeed or start
    // another leap.
    const Vector3 mOffset = Jump::OffsetAt(time, LerpSpeed, mAcceleration);
    AdvancePhase(time);
    // Asked again because the listener, called from AdvancePhase, may have destroyed the actor.
    if (mTargetActor) {
        mTargetActor->Owner().SetPosition(StartPosition + mOffset);
    }
}

void ActorFlyBehavior::AdvancePhase(float time) {
    if (mFlyState == ActorFlyStateType::Up) {
        // A leap without hang time passes through Show without telling the listener, whose first
        // call is then for Down.
        if (ShowTime == 0) {
            mFlyState = ActorFlyStateType::Show;
        } else if (time >= UpTime) {
            EnterPhase(ActorFlyStateType::Show);
        }
    } else if (mFlyState == ActorFlyStateType::Show && DownTime > 0 &&
               time >= LifeTime - DownTime) {
        EnterPhase(ActorFlyStateType::Down);
    }
}

void ActorFlyBehavior::EnterPhase(ActorFlyStateType phase) {
    // Set before the call so that the listener reads the new phase from FlyState.
    mFlyState = phase;
    QuietCall::Function(BehaviorListenerIndex, *this);
}

void ActorFlyBehavior::EndLeap() {
    // Cleared before the call, so a new leap that the listener starts is not wiped out afterwards.
    mFlyState = ActorFlyStateType::None;
    // Taken first: the listener may register the one for the next leap.
    QuietCall::Function(BehaviorListenerIndex.Take(), *this);
}

} // namespace Vesk
