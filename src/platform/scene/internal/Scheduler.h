#pragma once

#include "platform/scene/Component.h"

#include <array>
#include <vector>

namespace Vesk {

// Keeps, for each phase of the frame, the running components that have its hook.
class Scheduler {
public:
    static Scheduler& Get();

    void Add(Component& component);
    void Remove(Component& component);
    void RunStarts();
    // Whoever is added meanwhile waits for the next run.
    void Run(Hook phase);

private:
    // A component that leaves makes a hole, so that it can do so in the middle of a walk.
    struct Phase {
        std::vector<Component*> members;
        bool hasHoles = false;
        bool prefetches = false; // some member asks to prefetch
        int walks = 0;
    };

    void JoinPhases(Component& component);
    void CloseHoles(std::size_t phase);
    template <void (Component::*hook)()>
    static void Walk(const Phase& phase);
    template <void (Component::*hook)()>
    static void WalkAhead(const std::vector<Component*>& members, bool prefetches);

    std::array<Phase, kPhaseCount> _phases;
    std::vector<Ref<Component>> _starting;
};

} // namespace Vesk
