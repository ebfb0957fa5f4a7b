/*
 * Runs the emission through phases: Play sets Waiting, Begin turns that into Emitting once the
 * delay is over, and a cycle that does not loop ends in Fading. OnAnimate drives all of this, and
 * Step moves the particles and the cycle's clock together. Particles are stepped in every phase,
 * so they live on after Stop.
 */
#include "platform/particles/ParticleSystem.h"

#include "platform/base/Clock.h"
#include "platform/scene/Declare.h"

#include <utility>

namespace Vesk {
namespace {

constexpr int kPrewarmSteps = 60;

} // namespace

VESK_COMPONENT(ParticleSystem, ParticleRenderer);

void ParticleSystem::Describe(Fields<ParticleSystem>& fields) {
    fields.Add("playOnAwake", &ParticleSystem::_playOnAwake);
    fields.Add("duration", &ParticleSystem::_duration);
    fields.Add("loop", &ParticleSystem::_loop);
    fields.Add("delay", &ParticleSystem::_delay);
    fields.Add("prewarm", &ParticleSystem::_prewarm);
    fields.Add("burst", &ParticleSystem::_burst);
}

// The system itself always gets the command, but below it only active objects are searched.
template <typename Command>
void ParticleSystem::Apply(Reach reach, Command command) {
    command(*this);
    if (reach == Reach::Self) {
        return;
    }
    const auto visit = [&](SceneObject& object) {
        if (auto* system = object.Get<ParticleSystem>()) {
            command(*system);
        }
    };
    for (SceneObject& child : Owner().Children()) {
        child.ForEachInTree(visit, Search::ActiveOnly);
    }
}

void ParticleSystem::Play(Reach reach) {
    Apply(reach, [](ParticleSystem& system) {
        // A fading system starts over, delay included, and keeps the particles it still has.
        if (system._phase == Phase::Stopped || system._phase == Phase::Fading) {
            system._phase = Phase::Waiting;
            system._time = 0;
        }
    });
}

void ParticleSystem::Stop(Reach reach) {
    Apply(reach, [](ParticleSystem& system) { system._phase = Phase::Stopped; });
}

void ParticleSystem::Clear(Reach reach) {
    Apply(reach, [](ParticleSystem& system) { system.ClearParticles(); });
}

bool ParticleSystem::IsPlaying() const {
    return _phase == Phase::Fading ? !_particles.empty() : _phase != Phase::Stopped;
}

void ParticleSystem::OnEnable() {
    ParticleRenderer::OnEnable();
    // _awake is reset only when the object goes inactive, so switching just the component off and
    // on does not start a stopped system again.
    if (!std::exchange(_awake, true) && _playOnAwake) {
        Play(Reach::Self);
    }
}

void ParticleSystem::OnAnimate() {
    // Comes before the wait, so that a cycle begun in this frame is first stepped by Clock in the
    // next.
    if (_phase == Phase::Emitting || !_particles.empty()) {
        Step(Clock::Delta());
    }
    if (_phase == Phase::Waiting) {
        _time += Clock::Delta();
        if (_time >= _delay) {
            Begin();
        }
    }
}

void ParticleSystem::OnDisable() {
    ParticleRenderer::OnDisable();
    if (!Owner().IsActiveInTree()) {
        _awake = false;
        Stop(Reach::Self);
        ClearParticles();
    }
}

void ParticleSystem::Begin() {
    _phase = Phase::Emitting;
    _time = 0;
    Emit(_burst);
    for (int i = 0; _prewarm && i < kPrewarmSteps; ++i) {
        // The steps add up to one longest lifetime: 3 seconds make 60 steps of 0.05.
        Step(std::max(lifetime.least, lifetime.most) / kPrewarmSteps);
    }
}

void ParticleSystem::Step(float seconds) {
    if (_phase != Phase::Emitting) {
        Simulate(seconds, 0);
        return;
    }
    // The last step of a single cycle emits only for what is left: at 4.9 of 5 seconds, a step of
    // 0.3 emits for 0.1.
    Simulate(seconds, _loop ? seconds : std::min(seconds, _duration - _time));
    _time += seconds;
    if (_time < _duration) {
        return;
    }
    if (_loop) {
        // Keeps the overshoot, so cycles do not drift: 5.2 of 5 seconds carries on at 0.2.
        _time = Math::Mod(_time, _duration);
        Emit(_burst);
    } else {
        _phase = Phase::Fading;
    }
}

} // namespace Vesk
