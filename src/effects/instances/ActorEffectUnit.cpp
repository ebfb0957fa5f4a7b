/*
 * Switches a whole effect child on and off. Play activates the object and starts its particles,
 * animators and clip players; Stop reverses that, called directly or by the timer that Play sets.
 */
#include "effects/instances/ActorEffectUnit.h"

#include "effects/LiveRefs.h"
#include "platform/animation/ClipPlayer.h"
#include "platform/base/Clock.h"
#include "platform/scene/Declare.h"

namespace Vesk {

VESK_COMPONENT(ActorEffectUnit, Component);

void ActorEffectUnit::Describe(Fields<ActorEffectUnit>& fields) {
    fields.Method("Play", &ActorEffectUnit::Play);
    fields.Method("Stop", &ActorEffectUnit::Stop);
}

void ActorEffectUnit::Play(float duration) {
    // Stop also cancels the pending timer. Otherwise Play(2), followed a second later by Play(5),
    // would end after 2 seconds in all.
    if (m_playing) {
        Stop();
    }
    m_playing = true;
    m_StartTime = Clock::Time();
    if (duration > 0) {
        CallLater("Stop", duration);
    }
    Owner().SetActive(true);
    TurnOn();
}

void ActorEffectUnit::Stop() {
    CancelAllCalls();
    m_playing = false;
    TurnOff();
    Owner().SetActive(false);
}

void ActorEffectUnit::TurnOn() {
    if (!_content) {
        _content.emplace(Owner());
        m_animations = RefsTo(Owner().GetAllInTree<ClipPlayer>());
    }
    _content->Play();
    ForEachLive(m_animations, [](ClipPlayer& player) {
        player.SetEnabled(true);
        player.Play();
    });
}

void ActorEffectUnit::TurnOff() {
    // Before the first Play there is no content and the list of clip players is empty, so Stop
    // merely deactivates the object.
    if (_content) {
        _content->StopParticles();
        _content->StopAnimators();
    }
    ForEachLive(m_animations, [](ClipPlayer& player) { player.SetEnabled(false); });
}

} // namespace Vesk
