#pragma once

#include "platform/tween/TweenOptions.h"

// Starts and stops tweens; docs/assets/tweens.md says which options each reads. Tweens step and
// call back in the animation phase of a frame, never inside these calls.
namespace Vesk::Tweens {

void MoveTo(SceneObject& object, TweenOptions options);
// Along the object's own axes.
void MoveBy(SceneObject& object, TweenOptions options);
// The shorter way round.
void RotateTo(SceneObject& object, TweenOptions options);
// Degrees about the object's own axes.
void RotateBy(SceneObject& object, TweenOptions options);
void ScaleTo(SceneObject& object, TweenOptions options);
void ShakePosition(SceneObject& object, TweenOptions options);
void ShakeRotation(SceneObject& object, TweenOptions options);
void ShakeScale(SceneObject& object, TweenOptions options);
// Fades the renderers and widgets of the object and its children.
void FadeTo(SceneObject& object, TweenOptions options);
// Changes nothing: it hands the value to onUpdate. Any number may run on one object.
void ValueTo(SceneObject& object, TweenOptions options);

void StopAll();
void Stop(SceneObject& object);
// Those whose operation's name begins with `type`, in any case: "move", "MoveTo", "shake".
void Stop(SceneObject& object, std::string_view type);
void StopInTree(SceneObject& root);

// Also while a tween waits out its delay.
bool IsTweening(const SceneObject& object);

} // namespace Vesk::Tweens
