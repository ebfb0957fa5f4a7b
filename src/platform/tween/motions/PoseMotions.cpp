/*
 * Moves, turns, scales or shakes a scene object according to an eased fraction. Begin records the
 * starting pose and the goal, and its result tells the tween how far the object has to go; Apply
 * then works from that record, so Begin has to come first. Moves, turns and scalings compute each
 * pose afresh from the start, so errors don't pile up from step to step. A shake instead adds
 * random offsets to a place of rest that it keeps up to date as it runs.
 */
#include "platform/tween/motions/PoseMotions.h"

#include "platform/math/Random.h"
#include "platform/scene/SceneObject.h"
#include "platform/tween/paths/TweenPath.h"

namespace Vesk {
namespace {

// How much of a move is looked at to find its direction.
constexpr float kGlance = 0.01f;

// The parent, when the options' coordinates are in its space.
const SceneObject* Space(const SceneObject& object, const TweenOptions& options) {
    return options.isLocal ? object.Parent() : nullptr;
}

} // namespace

float MoveMotion::Begin(SceneObject& object, const TweenOptions& options) {
    _from = options.isLocal ? object.LocalPosition() : object.Position();
    if (_aim == Aim::By) {
        const Quaternion heading = options.isLocal ? object.LocalRotation() : object.Rotation();
        // The offset is turned by the object's heading, so it runs along the object's own axes.
        // Without a position the goal is the start and the distance 0.
        _to = _from + heading * options.WithAxes(options.position.value_or(Math::kZero));
    } else if (options.path.empty()) {
        _to = options.WithAxes(options.position.value_or(_from));
        // Must come before the distance is measured, since it replaces the goal when another
        // object is the target.
        Follow(object, options);
    } else {
        _path = options.path;
        // Each stretch gets an equal share of the time, so a first point where the object already
        // stands would cost a share spent standing still. Adding the start to a path of three
        // points makes three stretches of a third each, instead of two halves.
        if (options.moveToPath && !Math::NearlyEqual(_from, _path.front())) {
            _path.insert(_path.begin(), _from);
        }
        return TweenPath::Length(_path);
    }
    return Math::Distance(_from, _to);
}

void MoveMotion::Apply(SceneObject& object, const TweenOptions& options, float t) {
    // Asked again at each step, so a goal that moves is still met exactly at t = 1.
    Follow(object, options);
    if (options.isLocal) {
        object.SetLocalPosition(PointAt(t));
    } else {
        object.SetPosition(PointAt(t));
    }

    if (options.lookTarget) {
        object.LookAt(*options.lookTarget);
    } else if (options.orientToPath) {
        // Looks to both sides of t, so at the end of a path, where PointAt stays on the last
        // point, the point behind still gives a direction.
        const Vector3 ahead = Math::Normalized(PointAt(t + kGlance) - PointAt(t - kGlance));
        const SceneObject* space = Space(object, options);
        object.LookAt(object.Position() + (space ? space->DirectionToWorld(ahead) : ahead));
    }
}

void MoveMotion::Follow(const SceneObject& object, const TweenOptions& options) {
    if (options.positionOf) {
        const Vector3 goal = options.positionOf->Position();
        // The goal is a world position, but a local move blends in the parent's space, so it is
        // converted to match `_from`.
        const SceneObject* space = Space(object, options);
        _to = options.WithAxes(space ? space->PointToLocal(goal) : goal);
    }
}

Vector3 MoveMotion::PointAt(float t) const {
    return _path.empty() ? Blend(_from, _to, t) : TweenPath::PointAt(_path, t);
}

float RotateMotion::Begin(SceneObject& object, const TweenOptions& options) {
    _from = options.isLocal ? object.LocalRotation() : object.Rotation();
    // The size of the turn is taken from its angles: a `_turn` of (0, 720, 0) gives 720, where the
    // angle between two orientations would hide the full circles.
    if (_aim == Aim::By) {
        _turn = options.WithAxes(options.rotation.value_or(Math::kZero));
        return Math::Length(_turn);
    }
    _to = Math::FromEuler(options.WithAxes(options.rotation.value_or(Math::ToEuler(_from))));
    return Math::Angle(_from, _to);
}

void RotateMotion::Apply(SceneObject& object, const TweenOptions& options, float t) {
    // The angles are scaled before they become a quaternion, which can't tell a full circle from
    // no turn. Multiplying on the right turns the object about its own axes.
    const Quaternion rotation =
        _aim == Aim::By ? _from * Math::FromEuler(_turn * t) : Math::SlerpUnclamped(_from, _to, t);
    if (options.isLocal) {
        object.SetLocalRotation(rotation);
    } else {
        object.SetRotation(rotation);
    }
}

float ScaleMotion::Begin(SceneObject& object, const TweenOptions& options) {
    _from = object.LocalScale();
    _to = options.WithAxes(options.scale.value_or(_from));
    return Math::Distance(_from, _to);
}

void ScaleMotion::Apply(SceneObject& object, const TweenOptions&, float t) {
    object.SetLocalScale(Blend(_from, _to, t));
}

float ShakeMotion::Begin(SceneObject&, const TweenOptions& options) {
    const std::optional<Vector3>& reach = _part == Part::Position   ? options.position
                                          : _part == Part::Rotation ? options.rotation
                                                                    : options.scale;
    // Without a vector for this part, the amount serves for all three axes; without either, the
    // shake stays still.
    _reach = options.WithAxes(reach.value_or(Vector3(options.amount.value_or(0))));
    return 0;
}

void ShakeMotion::Apply(SceneObject& object, const TweenOptions&, float t) {
    const Vector3 jolt{Random::Range(-1.0f, 1.0f), Random::Range(-1.0f, 1.0f),
                       Random::Range(-1.0f, 1.0f)};
    // Fades in a straight line: with a reach of 2, t = 0.75 leaves at most 0.5 either way.
    Displace(object, jolt * _reach * (1 - t));
}

// A zero offset puts the object back at rest, also when the tween is cut short in the middle of a
// jolt.
void ShakeMotion::End(SceneObject& object) {
    Displace(object, Math::kZero);
}

Vector3 ShakeMotion::Read(const SceneObject& object) const {
    if (_part == Part::Rotation) {
        return object.LocalEuler();
    }
    return _part == Part::Position ? object.LocalPosition() : object.LocalScale();
}

void ShakeMotion::Displace(SceneObject& object, Vector3 offset) {
    // Whatever else has placed the object since the last jolt has given it a new place of rest.
    if (const Vector3 present = Read(object); present != _lastWritten) {
        _rest = present;
    }
    switch (_part) {
    case Part::Position:
        object.SetLocalPosition(_rest + offset);
        break;
    case Part::Rotation:
        object.SetLocalEuler(_rest + offset);
        break;
    case Part::Scale:
        object.SetLocalScale(_rest + offset);
        break;
    }
    // Read back rather than taken from the sum, so that a value the object returns in another
    // form, as angles may be, doesn't pass for a move by someone else.
    _lastWritten = Read(object);
}

} // namespace Vesk
