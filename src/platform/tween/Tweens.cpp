/*
 * Starts each kind of tween by giving Tween::Start a name, a channel and a motion. The tween then
 * lives as a component on its object, so stopping and querying search the components and no list
 * is kept here. Stop goes by the name, while the channel decides which running tweens a new one
 * replaces.
 */
#include "platform/tween/Tweens.h"

#include "platform/base/Text.h"
#include "platform/scene/SceneGraph.h"
#include "platform/tween/Tween.h"
#include "platform/tween/motions/FadeMotion.h"
#include "platform/tween/motions/PoseMotions.h"

namespace Vesk::Tweens {
namespace {

using Channel = Tween::Channel;

void Shake(SceneObject& object, std::string_view operation, Channel channel, ShakeMotion::Part part,
           TweenOptions options) {
    // A shake dies down evenly, whatever the ease.
    options.ease = Ease::Linear;
    // The tween keeps only a view of the operation's name, so the callers pass literals.
    Tween::Start(object, operation, channel, std::make_unique<ShakeMotion>(part),
                 std::move(options));
}

} // namespace

// Shares its channel with MoveBy, so either one replaces the other when it begins, which is after
// its delay if it has one.
void MoveTo(SceneObject& object, TweenOptions options) {
    Tween::Start(object, "MoveTo", Channel::Position, std::make_unique<MoveMotion>(Aim::To),
                 std::move(options));
}

void MoveBy(SceneObject& object, TweenOptions options) {
    Tween::Start(object, "MoveBy", Channel::Position, std::make_unique<MoveMotion>(Aim::By),
                 std::move(options));
}

void RotateTo(SceneObject& object, TweenOptions options) {
    Tween::Start(object, "RotateTo", Channel::Rotation, std::make_unique<RotateMotion>(Aim::To),
                 std::move(options));
}

void RotateBy(SceneObject& object, TweenOptions options) {
    Tween::Start(object, "RotateBy", Channel::Rotation, std::make_unique<RotateMotion>(Aim::By),
                 std::move(options));
}

void ScaleTo(SceneObject& object, TweenOptions options) {
    Tween::Start(object, "ScaleTo", Channel::Scale, std::make_unique<ScaleMotion>(),
                 std::move(options));
}

// Shakes have channels of their own, so one can run beside a move, turn or scaling without ending
// it.
void ShakePosition(SceneObject& object, TweenOptions options) {
    Shake(object, "ShakePosition", Channel::PositionShake, ShakeMotion::Part::Position,
          std::move(options));
}

void ShakeRotation(SceneObject& object, TweenOptions options) {
    Shake(object, "ShakeRotation", Channel::RotationShake, ShakeMotion::Part::Rotation,
          std::move(options));
}

void ShakeScale(SceneObject& object, TweenOptions options) {
    Shake(object, "ShakeScale", Channel::ScaleShake, ShakeMotion::Part::Scale, std::move(options));
}

void FadeTo(SceneObject& object, TweenOptions options) {
    Tween::Start(object, "FadeTo", Channel::Alpha, std::make_unique<FadeMotion>(),
                 std::move(options));
}

// Channel::None makes the tween skip the search for rivals, so several can run side by side.
// Without a motion, the tween's own from and to give the distance for a speed.
void ValueTo(SceneObject& object, TweenOptions options) {
    Tween::Start(object, "ValueTo", Channel::None, nullptr, std::move(options));
}

void StopAll() {
    for (SceneObject& root : SceneGraph::Roots()) {
        StopInTree(root);
    }
}

void Stop(SceneObject& object) {
    Stop(object, "");
}

void Stop(SceneObject& object, std::string_view type) {
    for (Tween* tween : object.GetAll<Tween>()) {
        // Cuts the name to the length of the type, so "move" stops MoveTo and MoveBy. A type
        // longer than the name matches nothing.
        if (Text::EqualsIgnoringCase(tween->Operation().substr(0, type.size()), type)) {
            // Ends the motion if it had begun, but does not call onComplete.
            tween->DestroyNow();
        }
    }
}

void StopInTree(SceneObject& root) {
    root.ForEachInTree([](SceneObject& object) { Stop(object); });
}

bool IsTweening(const SceneObject& object) {
    return object.Get<Tween>() != nullptr;
}

} // namespace Vesk::Tweens
