#pragma once

#include "platform/math/Quaternion.h"
#include "platform/tween/motions/Motion.h"

namespace Vesk {

// Whether the options give a goal, or a change to what the object has when the tween begins.
enum class Aim { To, By };

class MoveMotion final : public Motion {
public:
    explicit MoveMotion(Aim aim) : _aim(aim) {}

    float Begin(SceneObject& object, const TweenOptions& options) override;
    void Apply(SceneObject& object, const TweenOptions& options, float t) override;

private:
    void Follow(const SceneObject& object, const TweenOptions& options);
    Vector3 PointAt(float t) const;

    Aim _aim;
    Vector3 _from{};
    Vector3 _to{};
    std::vector<Vector3> _path;
};

class RotateMotion final : public Motion {
public:
    explicit RotateMotion(Aim aim) : _aim(aim) {}

    float Begin(SceneObject& object, const TweenOptions& options) override;
    void Apply(SceneObject& object, const TweenOptions& options, float t) override;

private:
    Aim _aim;
    Quaternion _from = Math::kIdentity;
    Quaternion _to = Math::kIdentity;
    Vector3 _turn{}; // as angles, so that it may be more than half a circle
};

class ScaleMotion final : public Motion {
public:
    float Begin(SceneObject& object, const TweenOptions& options) override;
    void Apply(SceneObject& object, const TweenOptions& options, float t) override;

private:
    Vector3 _from{};
    Vector3 _to{};
};

// Jolts one part of the local pose, less and less, and leaves it as it found it.
class ShakeMotion final : public Motion {
public:
    enum class Part { Position, Rotation, Scale };

    explicit ShakeMotion(Part part) : _part(part) {}

    float Begin(SceneObject& object, const TweenOptions& options) override;
    void Apply(SceneObject& object, const TweenOptions& options, float t) override;
    void End(SceneObject& object) override;

private:
    Vector3 Read(const SceneObject& object) const;
    void Displace(SceneObject& object, Vector3 offset);

    Part _part;
    Vector3 _reach{};
    Vector3 _rest{};
    std::optional<Vector3> _lastWritten;
};

} // namespace Vesk
