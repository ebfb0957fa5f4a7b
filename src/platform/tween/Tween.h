#pragma once

#include "platform/scene/Component.h"
#include "platform/tween/motions/Motion.h"

namespace Vesk {

// One running tween; Tweens.h starts them. It waits while its object is inactive, dies with it, and
// removes itself when it has finished. Destroying it stops it where it stands.
class Tween final : public Component {
public:
    // What a tween changes. One that begins replaces those that are changing the same thing.
    enum class Channel {
        None,
        Position,
        Rotation,
        Scale,
        PositionShake,
        RotationShake,
        ScaleShake,
        Alpha,
    };

    // `operation` must be a literal. Without a motion the tween only reports its value.
    static Tween& Start(SceneObject& object, std::string_view operation, Channel channel,
                        std::unique_ptr<Motion> motion, TweenOptions options);

    // Such as "MoveTo".
    std::string_view Operation() const { return _operation; }

protected:
    // After the frame hooks, so that a tween which one of them restarts every frame still moves.
    void OnAnimate() override;
    void OnDestroy() override;

private:
    void ReplaceRivals();
    void Begin();
    void Step(float seconds);
    void FinishRound();

    template <typename Callback, typename... Arguments>
    void Notify(const Callback& callback, Arguments... arguments);

    std::string_view _operation;
    Channel _channel = Channel::None;
    std::unique_ptr<Motion> _motion;
    TweenOptions _options;
    double _waiting = 0;
    double _elapsed = 0;
    bool _begun = false;
    bool _returning = false;
};

} // namespace Vesk
