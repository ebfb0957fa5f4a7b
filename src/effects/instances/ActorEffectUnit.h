#pragma once

#include "effects/instances/EffectContent.h"
#include "platform/scene/Component.h"

#include <optional>

namespace Vesk {

class ClipPlayer;

// The child that an effect shows at one detail level. Its content is what hangs below it when it is
// first played.
class ActorEffectUnit final : public Component {
public:
    static void Describe(Fields<ActorEffectUnit>& fields);

    // Without a duration above 0, until it is stopped.
    void Play(float duration);
    void Stop();

    bool IsPlaying() const { return m_playing; }
    float GetStartTime() const { return m_StartTime; }

private:
    void TurnOn();
    void TurnOff();

    std::optional<EffectContent> _content;
    std::vector<Ref<ClipPlayer>> m_animations;
    float m_StartTime = 0;
    bool m_playing = false;
};

} // namespace Vesk
