#include "platform/scene/internal/Timeline.h"

#include "platform/base/Clock.h"
#include "platform/base/Error.h"
#include "platform/base/Prefetch.h"
#include "platform/base/ScopeExit.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/declaration/ComponentClass.h"

#include <algorithm>

namespace Vesk {
namespace {

// A delay of 0.1f is a little more than five steps of 0.02, yet should end with the fifth.
constexpr double kRoundingSlack = 1e-6;

// A crowd destroyed in one frame outgrows the cache. Each victim is asked for in stages ahead of
// its turn: its handle's slot, then what its own destruction reads first, then its components.
constexpr std::size_t kSlotsAhead = 12;
constexpr std::size_t kVictimsAhead = 8;
constexpr std::size_t kPartsAhead = 4;
constexpr std::size_t kVictimBytes = 2 * Prefetch::kLine;

// A time that is not a number has passed.
bool HasPassed(double time) {
    return !(Clock::PreciseTime() + kRoundingSlack < time);
}

bool IsOver(const RoutineWait& wait) {
    return Clock::Frame() >= wait.notBeforeFrame && HasPassed(wait.notBeforeTime) &&
           (wait.condition == nullptr || (*wait.condition)());
}

} // namespace

// Never destroyed: statics may hold templates while the process exits.
Timeline& Timeline::Get() {
    static auto* timeline = new Timeline;
    return *timeline;
}

namespace {

// Made at load, since the frame and the tear-down need it once memory may have run out.
[[maybe_unused]] const Timeline& madeAtLoad = Timeline::Get();

} // namespace

RoutineId Timeline::Start(Component& owner, Routine routine) {
    Task& task = *_tasks.emplace_back(new Task{++_lastId, &owner, std::move(routine)});
    ++owner._routineCount;
    task.routine->ReportWaitsTo(task.wait);
    Resume(task);
    return task.id;
}

void Timeline::Stop(RoutineId id) {
    const auto found =
        std::ranges::lower_bound(_tasks, id, {}, [](const auto& task) { return task->id; });
    if (found != _tasks.end() && (*found)->id == id) {
        Stop(**found);
    }
}

void Timeline::StopAll(const Component& owner) {
    // By index: the clean-up of a routine may start another.
    for (std::size_t i = 0; i < _tasks.size() && owner._routineCount > 0; ++i) {
        if (_tasks[i]->owner == &owner) {
            Stop(*_tasks[i]);
        }
    }
}

void Timeline::RunRoutines(bool atEndOfFrame) {
    std::erase_if(_tasks, [](const auto& task) { return !task->routine; });
    for (std::size_t i = 0, count = _tasks.size(); i < count; ++i) {
        Task& task = *_tasks[i];
        if (task.owner != nullptr && task.wait.atEndOfFrame == atEndOfFrame) {
            Resume(task);
        }
    }
}

void Timeline::Resume(Task& task) {
    bool goesOn = false;
    task.executing = true;
    // Left waiting or stopped however the step ends: a finished routine must not be resumed.
    const ScopeExit settle([&] {
        task.executing = false;
        if (!goesOn) {
            Stop(task);
        }
    });
    task.owner->Contain([&] {
        if (IsOver(task.wait)) {
            task.wait.next.resume();
        }
        task.routine->await_resume();
        goesOn = task.owner != nullptr && !task.routine->IsDone();
    });
}

void Timeline::Stop(Task& task) {
    if (task.owner != nullptr) {
        --std::exchange(task.owner, nullptr)->_routineCount;
    }
    // A routine that stops itself runs on to its next wait, and is cleaned up there.
    if (!task.executing) {
        task.routine.reset();
    }
}

void Timeline::AddCall(Component& target, std::string_view method, float delay,
                       std::optional<float> interval) {
    const NamedMethod* found = target.Class().Declared().FindMethod(method);
    if (found == nullptr) {
        throw Error("{} declares no method \"{}\"", target.Class().Name(), method);
    }
    _calls.push_back({&target, found, Clock::PreciseTime() + delay, interval});
}

bool Timeline::HasCall(const Component& target, std::string_view method) const {
    return std::ranges::any_of(_calls, [&](const DelayedCall& call) {
        return call.target == &target && call.method->name == method;
    });
}

void Timeline::CancelCalls(const Component& target, std::optional<std::string_view> method) {
    for (DelayedCall& call : _calls) {
        if (call.target == &target && (!method || call.method->name == *method)) {
            call.target = nullptr;
        }
    }
}

void Timeline::RunCalls() {
    std::erase_if(_calls, [](const DelayedCall& call) { return !call.target; });
    for (std::size_t i = 0, count = _calls.size(); i < count; ++i) {
        const DelayedCall call = _calls[i];
        Component* target = call.target.Get();
        if (target == nullptr || !HasPassed(call.due)) {
            continue;
        }
        if (call.interval) {
            _calls[i].due += *call.interval;
        } else {
            _calls[i].target = nullptr;
        }
        target->Contain([&] { call.method->call(target, {}); });
    }
}

void Timeline::DestroyLater(Object& victim, float delay) {
    _destructions.push_back({&victim, Clock::PreciseTime() + delay});
}

void Timeline::RunDestructions() {
    // By index: what a destruction hook dooms goes in this frame too.
    for (std::size_t i = 0; i < _destructions.size(); ++i) {
        PrefetchDestructions(i);
        if (!HasPassed(_destructions[i].due)) {
            continue;
        }
        Object* victim = _destructions[i].victim.Get();
        if (auto* object = Cast<SceneObject>(victim)) {
            object->DestroyNow();
        } else if (auto* component = Cast<Component>(victim)) {
            component->DestroyNow();
        }
        // Every hook has returned, and nothing outside a hook keeps what they retired.
        Object::FreeRetiredNow();
    }
    std::erase_if(_destructions, [](const Destruction& each) { return !each.victim; });
}

void Timeline::PrefetchDestructions(std::size_t next) const {
    const std::size_t count = _destructions.size();
    if (next + kSlotsAhead < count) {
        Object::PrefetchSlot(_destructions[next + kSlotsAhead].victim.GetHandle());
    }
    if (next + kVictimsAhead < count) {
        Prefetch::Bytes(_destructions[next + kVictimsAhead].victim.Get(), kVictimBytes);
    }
    if (next + kPartsAhead < count) {
        Object* victim = _destructions[next + kPartsAhead].victim.Get();
        if (const auto* object = Cast<SceneObject>(victim)) {
            object->PrefetchComponents();
        }
    }
}

} // namespace Vesk
