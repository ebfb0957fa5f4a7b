#pragma once

#include "platform/scene/Component.h"

#include <memory>
#include <optional>
#include <string_view>
#include <vector>

namespace Vesk {

struct NamedMethod;

// Everything that is due later: routines, delayed calls and deferred destruction.
class Timeline {
public:
    static Timeline& Get();

    RoutineId Start(Component& owner, Routine routine);
    void Stop(RoutineId id);
    void StopAll(const Component& owner);
    void RunRoutines(bool atEndOfFrame);

    void AddCall(Component& target, std::string_view method, float delay,
                 std::optional<float> interval);
    bool HasCall(const Component& target, std::string_view method) const;
    // Without a method, all of the target's.
    void CancelCalls(const Component& target, std::optional<std::string_view> method);
    void RunCalls();

    // The victim is a scene object or a component.
    void DestroyLater(Object& victim, float delay);
    void RunDestructions();

private:
    struct Task {
        RoutineId id;
        Component* owner; // null once stopped
        std::optional<Routine> routine;
        RoutineWait wait;
        bool executing = false;
    };

    struct DelayedCall {
        Ref<Component> target;
        const NamedMethod* method;
        double due;
        std::optional<float> interval;
    };

    struct Destruction {
        Ref<Object> victim;
        double due;
    };

    void PrefetchDestructions(std::size_t next) const;
    static void Resume(Task& task);
    static void Stop(Task& task);

    std::vector<std::unique_ptr<Task>> _tasks;
    std::vector<DelayedCall> _calls;
    std::vector<Destruction> _destructions;
    RoutineId _lastId = 0;
};

} // namespace Vesk
