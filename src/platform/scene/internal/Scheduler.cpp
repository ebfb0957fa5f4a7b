#include "platform/scene/internal/Scheduler.h"

#include "platform/base/Prefetch.h"

namespace Vesk {
namespace {

// What a component's hook and its Prefetch read lies mostly in these, in an actor too.
constexpr std::size_t kComponentBytesAhead = 512;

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

// A phase walks crowds of components that lie far apart in memory. Two ahead it asks for the
// component itself, one ahead for what that one's hook will read.
template <void (Component::*hook)()>
void Scheduler::Walk(const std::vector<Component*>& members) {
    for (std::size_t i = 0, count = members.size(); i < count; ++i) {
        if (i + 2 < count) {
            Prefetch::Bytes(members[i + 2], kComponentBytesAhead);
        }
        if (const Component* next = i + 1 < count ? members[i + 1] : nullptr) {
            next->Prefetch();
        }
        if (Component* component = members[i]) {
            component->Contain([component] { (component->*hook)(); });
        }
    }
}

void Scheduler::Run(Hook phase) {
    static constexpr std::array<void (*)(const std::vector<Component*>&), kPhaseCount> kWalks = {
        Walk<&Component::OnPhysicsStep>, Walk<&Component::OnFrame>, Walk<&Component::OnAnimate>,
        Walk<&Component::OnAfterFrame>, Walk<&Component::OnGui>};

    RunStarts();
    const auto index = static_cast<std::size_t>(phase);
    Phase& list = _phases.at(index);
    if (list.hasHoles && list.walks == 0) {
        CloseHoles(index);
    }
    ++list.walks;
    kWalks[index](list.members);
    --list.walks;
}

void Scheduler::JoinPhases(Component& component) {
    for (std::size_t phase = 0; phase < kPhaseCount; ++phase) {
        if (HasPhase(component._hooks, phase)) {
            auto& members = _phases[phase].members;
            component._phaseSlots[phase] = static_cast<std::uint32_t>(members.size());
            members.push_back(&component);
        }
    }
}

void Scheduler::CloseHoles(std::size_t phase) {
    auto& members = _phases[phase].members;
    std::erase(members, nullptr);
    for (std::uint32_t slot = 0; slot < members.size(); ++slot) {
        members[slot]->_phaseSlots[phase] = slot;
    }
    _phases[phase].hasHoles = false;
}

} // namespace Vesk
