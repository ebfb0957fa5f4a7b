#include "platform/scene/internal/Scheduler.h"

#include "platform/base/Prefetch.h"

namespace Vesk {
namespace {

// Where a component keeps its class and its hooks.
constexpr std::size_t kComponentStart = 2 * Prefetch::kLine;
// How far ahead a walk asks the cache for the start of each component: when components prefetch,
// for their class two ahead and for what their hooks read one ahead.
constexpr std::size_t kStartAhead = 3;
constexpr std::size_t kWholeAhead = 2;
constexpr std::size_t kHookDataAhead = 1;
// A crowd that, with its objects, outgrows the shared cache waits on memory for each component, so
// a phase asks for the start of each one this far ahead. Smaller crowds would only pay for it.
constexpr std::size_t kFarCrowd = 32'768;
constexpr std::size_t kFarAhead = 10;

bool HasPhase(HookSet hooks, std::size_t phase) {
    return (hooks & HookBit(static_cast<Hook>(phase))) != 0;
}

} // namespace

// Never destroyed: statics may hold templates while the process exits.
Scheduler& Scheduler::Get() {
    static auto* scheduler = new Scheduler;
    return *scheduler;
}

void Scheduler::Add(Component& component) {
    component._started |= (component._hooks & HookBit(Hook::Start)) == 0;
    if (component._started) {
        JoinPhases(component);
    } else {
        _starting.emplace_back(&component);
    }
}

void Scheduler::Remove(Component& component) {
    for (std::size_t phase = 0; component._started && phase < kPhaseCount; ++phase) {
        if (HasPhase(component._hooks, phase)) {
            _phases[phase].members[component._phaseSlots[phase]] = nullptr;
            _phases[phase].hasHoles = true;
        }
    }
}

void Scheduler::RunStarts() {
    // By index: a start hook may enable more components.
    for (std::size_t i = 0; i < _starting.size(); ++i) {
        Component* component = _starting[i].Get();
        if (component != nullptr && component->_running && !component->_started) {
            component->_started = true;
            JoinPhases(*component);
            component->Contain([component] { component->OnStart(); });
        }
    }
    _starting.clear();
}

// By index and up to the count at the start: a hook may add members.
template <void (Component::*hook)()>
void Scheduler::Walk(const Phase& phase) {
    const std::vector<Component*>& members = phase.members;
    if (phase.prefetches || members.size() > kFarCrowd) {
        WalkAhead<hook>(members, phase.prefetches);
        return;
    }
    for (std::size_t i = 0, count = members.size(); i < count; ++i) {
        if (Component* component = members[i]) {
            component->Contain([component] { (component->*hook)(); });
        }
    }
}

// A walk over components that lie far apart in memory asks the cache for each ahead of its turn,
// so that its misses overlap with the work of those before it. Those that prefetch are asked for
// the whole of themselves, and then for what their hook will read.
template <void (Component::*hook)()>
void Scheduler::WalkAhead(const std::vector<Component*>& members, bool prefetches) {
    const std::size_t count = members.size();
    const std::size_t startAhead = prefetches ? kStartAhead : kFarAhead;
    const auto prefetching = [&](std::size_t index) -> const Component* {
        const Component* component = index < count ? members[index] : nullptr;
        const bool asks = component && (component->_hooks & HookBit(Hook::Prefetch)) != 0;
        return asks ? component : nullptr;
    };
    for (std::size_t i = 0; i < count; ++i) {
        if (i + startAhead < count) {
            Prefetch::Bytes(members[i + startAhead], kComponentStart);
        }
        if (prefetches) {
            if (const Component* ahead = prefetching(i + kWholeAhead)) {
                Prefetch::Bytes(ahead, ahead->Class().Size());
            }
            if (const Component* next = prefetching(i + kHookDataAhead)) {
                next->OnPrefetch();
            }
        }
        if (Component* component = members[i]) {
            component->Contain([component] { (component->*hook)(); });
        }
    }
}

void Scheduler::Run(Hook phase) {
    static constexpr std::array<void (*)(const Phase&), kPhaseCount> kWalks = {
        Walk<&Component::OnPhysicsStep>, Walk<&Component::OnFrame>, Walk<&Component::OnAnimate>,
        Walk<&Component::OnAfterFrame>, Walk<&Component::OnGui>};

    RunStarts();
    const auto index = static_cast<std::size_t>(phase);
    Phase& list = _phases.at(index);
    if (list.hasHoles && list.walks == 0) {
        CloseHoles(index);
    }
    ++list.walks;
    kWalks[index](list);
    --list.walks;
}

void Scheduler::JoinPhases(Component& component) {
    for (std::size_t phase = 0; phase < kPhaseCount; ++phase) {
        if (HasPhase(component._hooks, phase)) {
            auto& members = _phases[phase].members;
            component._phaseSlots[phase] = static_cast<std::uint32_t>(members.size());
            members.push_back(&component);
            _phases[phase].prefetches |= (component._hooks & HookBit(Hook::Prefetch)) != 0;
        }
    }
}

void Scheduler::CloseHoles(std::size_t phase) {
    auto& members = _phases[phase].members;
    std::erase(members, nullptr);
    _phases[phase].prefetches = false;
    for (std::uint32_t slot = 0; slot < members.size(); ++slot) {
        members[slot]->_phaseSlots[phase] = slot;
        _phases[phase].prefetches |= (members[slot]->_hooks & HookBit(Hook::Prefetch)) != 0;
    }
    _phases[phase].hasHoles = false;
}

} // namespace Vesk
