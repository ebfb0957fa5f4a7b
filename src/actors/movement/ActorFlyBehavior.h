#pragma once

#include "host/binding/LuaObject.h"

namespace Vesk {

class Actor;

enum class ActorFlyStateType { None, Up, Show, Down };

// A leap: carries an actor along a parabola, and tells a script when it hangs, falls and lands.
// Scripts add it to the actor's object, write its keys, and from the next frame on may start it.
class ActorFlyBehavior final : public LuaObject {
public:
    static void Describe(Fields<ActorFlyBehavior>& fields);
    static void Bind(LuaBinding<ActorFlyBehavior>& bind);

    void RefLua() override { BindOwnTable(); }

protected:
    void OnStart() override;
    void OnFrame() override;
    void OnDestroy() override;

private:
    static void BindListener(LuaBinding<ActorFlyBehavior>& bind);

    void SetTarget(Actor* actor);
    void OnActorBehaviorEnter();
    void PlanFlight();
    void AdvancePhase(float time);
    void EnterPhase(ActorFlyStateType phase);
    void EndLeap();

    // Scripts rely on this: all leaps share one listener, and the first to end releases it.
    inline static LuaCallback BehaviorListenerIndex;
    inline static Ref<ActorFlyBehavior> _listenerRegistrar;

    Vector3 StartPosition{0};
    Vector3 EndPosition{0};
    Vector3 LerpSpeed{0}; // only y is the script's: x and z follow from the way and the time
    float LifeTime = 0;
    float UpTime = 0;
    float DownTime = 0;
    bool ExitDefault = true; // for the scripts' own use

    Ref<Actor> mTargetActor;
    ActorFlyStateType mFlyState = ActorFlyStateType::None;
    float ShowTime = 0;
    float mAcceleration = 0;
    double mStartTime = 0;
};

} // namespace Vesk
