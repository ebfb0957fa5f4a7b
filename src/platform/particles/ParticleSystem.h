#pragma once

#include "platform/particles/ParticleRenderer.h"

namespace Vesk {

// Emits particles in timed cycles. Deactivating its object stops and clears it; disabling only
// the component hides and pauses it.
class ParticleSystem : public ParticleRenderer {
public:
    // Whether a command also goes to the systems on the objects below.
    enum class Reach { Self, WithChildren };

    static void Describe(Fields<ParticleSystem>& fields);

    void SetPlayOnAwake(bool play) { _playOnAwake = play; }

    // A system that is emitting carries on.
    void Play(Reach reach = Reach::WithChildren);
    // Ends the emission; the particles live out their lives.
    void Stop(Reach reach = Reach::WithChildren);
    void Clear(Reach reach = Reach::WithChildren);
    // Until it is stopped, or its only cycle and its last particle are over.
    bool IsPlaying() const;

protected:
    void OnEnable() override;
    void OnAnimate() override;
    void OnDisable() override;

private:
    enum class Phase { Stopped, Waiting, Emitting, Fading };

    template <typename Command>
    void Apply(Reach reach, Command command);
    void Begin();
    void Step(float seconds);

    bool _playOnAwake = true;
    float _duration = 5;
    bool _loop = true;
    float _delay = 0;
    bool _prewarm = false;
    int _burst = 0;

    bool _awake = false;
    Phase _phase = Phase::Stopped;
    float _time = 0; // in the wait or the cycle
};

} // namespace Vesk
