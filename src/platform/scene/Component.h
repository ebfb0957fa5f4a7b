#pragma once

#include "platform/base/Ref.h"
#include "platform/base/ScriptErrors.h"
#include "platform/scene/Message.h"
#include "platform/scene/Routine.h"

#include <array>
#include <cstdint>
#include <exception>
#include <new>
#include <string_view>
#include <type_traits>

namespace Vesk {

class ComponentClass;
class SceneObject;
template <typename T>
class Fields;

// The hooks that cost something to deliver. Only classes that override one are visited for it.
enum class Hook : std::uint8_t {
    PhysicsStep,
    Frame,
    Animate,
    AfterFrame,
    Gui,
    Start,
    PoseChanged,
    Prefetch,
};

// The hooks up to Gui are the phases of a frame.
constexpr std::size_t kPhaseCount = static_cast<std::size_t>(Hook::Gui) + 1;

using HookSet = std::uint8_t;

constexpr HookSet HookBit(Hook hook) {
    return static_cast<HookSet>(1 << static_cast<int>(hook));
}

// A piece of behaviour or data on a scene object, which owns it. Every subclass is declared with
// VESK_COMPONENT (see Declare.h). Owner() is not known in the constructor: use OnCreate.
class Component : public Object {
public:
    // From the pool for objects that come and go in crowds (see SlotPool).
    static void* operator new(std::size_t size);
    static void* operator new(std::size_t size, std::align_val_t alignment);
    static void operator delete(void* block, std::size_t size) noexcept;
    static void operator delete(void* block, std::size_t size, std::align_val_t alignment) noexcept;

    SceneObject& Owner() const { return *_owner; }
    const ComponentClass& Class() const { return *_class; }

    bool IsEnabled() const { return _enabled; }
    void SetEnabled(bool enabled);
    // Enabled on an active object: true from OnEnable to OnDisable.
    bool IsRunning() const { return _running; }

    // At the end of the frame in which the delay has passed. Twice is harmless.
    void Destroy(float delay = 0);
    void DestroyNow();

    // Runs the routine to its first wait. It ends when the object is deactivated or this component
    // destroyed; on an inactive object it does not start.
    RoutineId StartRoutine(Routine routine);
    void StopRoutine(RoutineId id);
    void StopAllRoutines();

    // These call methods that Describe has declared. Call returns whether there is such a method.
    bool Call(std::string_view method, const Message& argument = {});
    // Delayed calls stack, use game time, and go on while the object is inactive.
    void CallLater(std::string_view method, float delay);
    void CallRepeatedly(std::string_view method, float delay, float interval);
    bool IsCallPending(std::string_view method) const;
    void CancelCalls(std::string_view method);
    void CancelAllCalls();

    // Runs the action; an error in it is logged with the object's path and goes no further. That
    // holds for a script's own errors too, which can only arrive while a script calls the host or
    // the host has entered Lua. A refusal of the scripts' budget is no error of the action: it
    // refuses the script's call. Inlined, so that the walks over every hook stay as tight as they
    // were.
    template <typename Action>
    [[gnu::always_inline]] void Contain(Action&& action) {
        if (ScriptErrors::CanArrive()) [[unlikely]] {
            using Body = std::remove_reference_t<Action>;
            ContainScriptErrors([](void* body) { (*static_cast<Body*>(body))(); },
                                const_cast<void*>(static_cast<const void*>(&action)));
        } else {
            ContainHostErrors(action);
        }
    }

    // The most that a copy of it holds on the scripts' budget besides its own block, once it has
    // been made, so that a copy of a tree is admitted whole before any of it is made.
    virtual std::size_t CopyBytes() const { return 0; }

    // Hooks. Any but the last may add, disable, deactivate or destroy anything, itself included.

    // Once, when the object is first active; the declared fields are set by then.
    virtual void OnCreate() {}
    virtual void OnEnable() {}
    // Once, just before the first phase that finds the component running.
    virtual void OnStart() {}
    virtual void OnPhysicsStep() {}
    virtual void OnFrame() {}
    // Between the routines and OnAfterFrame: for animators and particles.
    virtual void OnAnimate() {}
    virtual void OnAfterFrame() {}
    virtual void OnGui() {}
    virtual void OnDisable() {}
    // Only when OnCreate has run. The object's other components and children are still there.
    virtual void OnDestroy() {}
    // The object or one of its ancestors has a new parent.
    virtual void OnParentChanged() {}
    virtual void OnLayerChanged() {}
    virtual void OnFocus(bool /*focused*/) {}
    virtual void OnPause(bool /*paused*/) {}
    // False cancels the quit.
    virtual bool OnQuitRequest() { return true; }
    // The world pose has changed for the first time since anyone read it. It reaches disabled
    // components too. Only take a note here, and read the pose when it is needed.
    virtual void OnPoseChanged() {}
    // Asks the cache for what the next hook will read, and changes nothing. A phase calls it on
    // the component after the one it runs, once the component itself is in the cache, so that
    // their cache misses overlap with that work.
    virtual void OnPrefetch() const {}

private:
    friend class Cloner;
    friend class SceneObject;
    friend class Scheduler;
    friend class Timeline;

    enum class Life : std::uint8_t { Unborn, Creating, Created, Ending };

    // Runs whichever of OnCreate, OnEnable and OnDisable the present state calls for.
    void Reconcile();
    void Create();
    template <typename Action>
    void ContainSwitch(Action&& action, bool running);
    void TakeBackSwitch();
    void End();
    template <typename Action>
    [[gnu::always_inline]] void ContainHostErrors(Action& action) {
        try {
            action();
        } catch (const std::exception& error) {
            ReportFailure(error);
        }
    }
    void ContainScriptErrors(ScriptErrors::Body body, void* context);

    void ReportFailure(const std::exception& error) const;
    void ReportFailure(std::string_view message) const;

    SceneObject* _owner = nullptr;
    const ComponentClass* _class = nullptr;
    std::array<std::uint32_t, kPhaseCount> _phaseSlots{};
    std::uint32_t _routineCount = 0;
    HookSet _hooks = 0;
    Life _life = Life::Unborn;
    bool _enabled = true;
    bool _running = false;
    bool _started = false;
};

} // namespace Vesk
