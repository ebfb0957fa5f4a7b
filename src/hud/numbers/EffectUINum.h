#pragma once

#include "platform/scene/Component.h"

#include <functional>

namespace Vesk {

class UILabel;
class UITween;

enum class enumUITextEaseType { WishType, Power, Anima };

// Plays the tweens of an animated HUD text, waits for the longest, and then hides the text.
class EffectUINum : public Component {
public:
    // Gets the label on the target, if it has one.
    using PfnOnEnd = std::function<void(UILabel*)>;

    // Power plays the tweens of the target's whole tree, the others those of this object alone. It
    // drops a running animation without its end callback.
    void DoUITextEffect(SceneObject& target, enumUITextEaseType e);
    // Starts the count again, and nothing else.
    void ResetPercent();

    PfnOnEnd pfnEnd;

protected:
    void OnAfterFrame() override;

private:
    enum class State { Idle, Starting, Timing };

    void Play(const std::vector<UITween*>& tweens);
    void End();

    Ref<SceneObject> _target;
    State _state = State::Idle;
    float time = 0;
    float _runningTime = 0;
    float percent = 0;
};

} // namespace Vesk
