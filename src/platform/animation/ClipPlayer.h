#pragma once

#include "platform/animation/clips/PassedEvents.h"
#include "platform/animation/clips/Playhead.h"
#include "platform/animation/clips/PoseBlender.h"
#include "platform/scene/Component.h"

namespace Vesk {

// Plays one clip on the objects below it, for things too simple to need an Animator.
class ClipPlayer : public Component {
public:
    static void Describe(Fields<ClipPlayer>& fields);

    const std::shared_ptr<AnimationClip>& Clip() const { return _clip; }
    // Also stops.
    void SetClip(std::shared_ptr<AnimationClip> clip);

    // Negative plays backwards.
    void SetSpeed(float speed) { _speed = speed; }
    float Speed() const { return _speed; }
    void SetWrap(WrapMode wrap) { _wrap = wrap; }
    // Whether it plays each time it is enabled.
    void SetPlayAutomatically(bool automatically) { _playAutomatically = automatically; }

    // From the start, or the end when going backwards. A clip that is playing carries on.
    void Play();
    // Leaves the pose as it is.
    void Stop() { _playing = false; }
    // Jumps to the end that it is heading for.
    void Finish();
    bool IsPlaying() const { return _playing; }

protected:
    void OnEnable() override;
    void OnAnimate() override;
    void OnDisable() override { Stop(); }

private:
    void Advance(float seconds, WrapMode wrap);

    std::shared_ptr<AnimationClip> _clip;
    bool _playAutomatically = true;
    float _speed = 1;
    WrapMode _wrap = WrapMode::Default;

    bool _playing = false;
    Playhead _playhead;
    PoseBlender _blender;
    PassedEvents _events;
};

} // namespace Vesk
