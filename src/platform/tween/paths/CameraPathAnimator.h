#pragma once

#include "platform/base/EnumNames.h"
#include "platform/scene/Component.h"

namespace Vesk {

class CameraPath;

// Moves a target along the CameraPath of its own object. The target takes the path's orientations,
// or faces the way it is going when the path has none.
class CameraPathAnimator final : public Component {
public:
    // Scripts pass these by number.
    enum class Mode { Once, Loop, Reverse, ReverseLoop, PingPong };

    static void Describe(Fields<CameraPathAnimator>& fields);

    // From the beginning, unless it is playing already.
    void Play();
    // Leaves the target where it is.
    void Stop() { _playing = false; }
    bool IsPlaying() const { return _playing; }

    SceneObject* Target() const;
    void SetTarget(SceneObject* target);
    Mode GetMode() const { return _mode; }
    void SetMode(Mode mode) { _mode = mode; }
    // Units a second, on a path without speed points.
    float Speed() const { return _speed; }
    void SetSpeed(float speed) { _speed = speed; }
    void SetPlayOnStart(bool playOnStart) { _playOnStart = playOnStart; }

protected:
    void OnStart() override;
    void OnFrame() override;

private:
    void Advance(const CameraPath& path);
    bool IsGoingBack(float length) const;
    float DistanceAlong(float length) const;
    void PlaceTarget(const CameraPath& path) const;

    Ref<SceneObject> _target;
    Mode _mode = Mode::Once;
    float _speed = 10;
    bool _playOnStart = true;
    bool _playing = false;
    float _travelled = 0; // in this round; a round of ping-pong goes there and back
};

VESK_ENUM_NAMES(CameraPathAnimator::Mode, Once, Loop, Reverse, ReverseLoop, PingPong)

} // namespace Vesk
