/*
 * Drives a component through its life and keeps errors in its hooks from spreading. Changes of
 * state end in Reconcile, which compares what should run with _running and calls OnCreate,
 * OnEnable or OnDisable to match, while End closes the life with OnDestroy. Hooks run inside
 * Contain, which logs ordinary errors; a ScriptMemoryRefused passes through, and the callers here
 * undo their step before passing it on. Routines and delayed calls are handed to the Timeline.
 */
#include "platform/scene/Component.h"

#include "platform/base/Log.h"
#include "platform/base/ScriptMemory.h"
#include "platform/base/SlotPool.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/declaration/ComponentClass.h"
#include "platform/scene/internal/Scheduler.h"
#include "platform/scene/internal/Timeline.h"

namespace Vesk {

void* Component::operator new(std::size_t size) {
    return SlotPool::Take(size, alignof(Component));
}

void* Component::operator new(std::size_t size, std::align_val_t alignment) {
    return SlotPool::Take(size, static_cast<std::size_t>(alignment));
}

// Size and alignment must be the same as those given to Take.
void Component::operator delete(void* block, std::size_t size) noexcept {
    SlotPool::Give(block, size, alignof(Component));
}

void Component::operator delete(void* block, std::size_t size,
                                std::align_val_t alignment) noexcept {
    SlotPool::Give(block, size, static_cast<std::size_t>(alignment));
}

void Component::SetEnabled(bool enabled) {
    if (_enabled == enabled) {
        return;
    }
    // Set before Reconcile, which reads it to decide whether to run.
    _enabled = enabled;
    try {
        Reconcile();
    } catch (const ScriptMemoryRefused&) {
        // The refused hook has taken its switch back.
        _enabled = !enabled;
        throw;
    }
}

void Component::Destroy(float delay) {
    Timeline::Get().DestroyLater(*this, delay);
}

void Component::DestroyNow() {
    // A component that destroys itself again from OnDisable or OnDestroy stops here, so End and
    // Remove happen once.
    if (_life != Life::Ending) {
        End();
        _owner->Remove(*this);
    }
}

RoutineId Component::StartRoutine(Routine routine) {
    if (_life == Life::Ending || !_owner->IsActiveInTree()) {
        // 0 stands for no routine started.
        return 0;
    }
    return Timeline::Get().Start(*this, std::move(routine));
}

void Component::StopRoutine(RoutineId id) {
    Timeline::Get().Stop(id);
}

void Component::StopAllRoutines() {
    if (_routineCount > 0) {
        Timeline::Get().StopAll(*this);
    }
}

bool Component::Call(std::string_view method, const Message& argument) {
    const NamedMethod* found = _class->Declared().FindMethod(method);
    if (found != nullptr && IsAlive()) {
        Contain([&] { found->call(this, argument); });
    }
    // True even if the component is no longer alive and the method was not run.
    return found != nullptr;
}

void Component::CallLater(std::string_view method, float delay) {
    // No interval means a single call.
    Timeline::Get().AddCall(*this, method, delay, std::nullopt);
}

void Component::CallRepeatedly(std::string_view method, float delay, float interval) {
    Timeline::Get().AddCall(*this, method, delay, interval);
}

bool Component::IsCallPending(std::string_view method) const {
    return Timeline::Get().HasCall(*this, method);
}

void Component::CancelCalls(std::string_view method) {
    Timeline::Get().CancelCalls(*this, method);
}

void Component::CancelAllCalls() {
    Timeline::Get().CancelCalls(*this, std::nullopt);
}

void Component::Reconcile() {
    if (_life == Life::Unborn && _owner->IsActiveInTree()) {
        Create();
    }
    // Disabling the component alone does not stop its routines; only an inactive object does.
    if (!_owner->IsActiveInTree()) {
        StopAllRoutines();
    }
    // Worked out after Create, since OnCreate may have disabled or destroyed things. A nested call
    // during OnCreate finds Life::Creating and does nothing, leaving OnEnable to this one.
    const bool shouldRun = _life == Life::Created && _enabled && _owner->IsActiveInTree();
    if (shouldRun == _running) {
        return;
    }
    // Set before the hook runs. If OnEnable disables the component, the nested Reconcile sees it
    // running and calls OnDisable at once.
    _running = shouldRun;
    if (shouldRun) {
        Scheduler::Get().Add(*this);
        ContainSwitch([this] { OnEnable(); }, shouldRun);
    } else {
        Scheduler::Get().Remove(*this);
        ContainSwitch([this] { OnDisable(); }, shouldRun);
    }
}

// Refused, the component is still to be made, and the next reconciliation tries again.
void Component::Create() {
    _life = Life::Creating;
    try {
        Contain([this] { OnCreate(); });
    } catch (const ScriptMemoryRefused&) {
        // OnCreate may have destroyed the component before it was refused, and Ending must not be
        // overwritten. The same holds for the check below.
        if (_life == Life::Creating) {
            _life = Life::Unborn;
        }
        throw;
    }
    // Also reached when OnCreate failed with an ordinary error: that was logged, and the component
    // counts as created.
    if (_life == Life::Creating) {
        _life = Life::Created;
    }
}

// A switch whose hook is refused is taken back, so that the call that caused it can put everything
// back as it was. What is being destroyed cannot be refused: there the refusal ends the hook only.
template <typename Action>
void Component::ContainSwitch(Action&& action, bool running) {
    try {
        Contain(action);
    } catch (const ScriptMemoryRefused& refused) {
        if (_life == Life::Ending || _owner->_dying) {
            ReportFailure(refused.what());
            return;
        }
        // If the hook has itself switched the component again, the later switch stands and is not
        // flipped.
        if (_running == running && _life == Life::Created) {
            TakeBackSwitch();
        }
        throw;
    }
}

void Component::TakeBackSwitch() {
    // Puts flag and scheduler back in step without calling the opposite hook.
    _running = !_running;
    if (_running) {
        Scheduler::Get().Add(*this);
    } else {
        Scheduler::Get().Remove(*this);
    }
}

void Component::End() {
    // Ending comes first, so Reconcile finds that nothing should run and calls OnDisable if
    // needed. A component that was never created gets no hooks, and a second End does nothing.
    const Life before = std::exchange(_life, Life::Ending);
    if (before == Life::Creating || before == Life::Created) {
        Reconcile();
        // Reconcile stops routines only on an inactive object, so those on an active one are
        // stopped here.
        StopAllRoutines();
        try {
            Contain([this] { OnDestroy(); });
        } catch (const ScriptMemoryRefused& refused) {
            ReportFailure(refused.what());
        }
    }
}

void Component::ContainScriptErrors(ScriptErrors::Body body, void* context) {
    // Host exceptions are caught in the inner layer and reported there. A script error passes on
    // to Stop, which returns its message.
    const auto run = [&] { body(context); };
    auto guarded = [&] { ContainHostErrors(run); };
    if (const std::optional<std::string> message = ScriptErrors::Stop(guarded)) {
        ReportFailure(*message);
    }
}

void Component::ReportFailure(const std::exception& error) const {
    ReportFailure(error.what());
}

void Component::ReportFailure(std::string_view message) const {
    try {
        Log::Error("{} ({}): {}", _owner->Path(), _class->Name(), message);
    } catch (const std::bad_alloc&) {
        // Without the memory for the path, the object's own name.
        Log::Error("{} ({}): {}", _owner->Name(), _class->Name(), message);
    }
}

} // namespace Vesk
