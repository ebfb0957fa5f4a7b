#pragma once

namespace Vesk {

class SceneObject;
class UITween;

// The show and hide animations of panels. Each uses the object's own tween where it has one, and
// returns the tween whose end is the animation's end.
namespace UIAnimatTools {

// From its beginning.
UITween& Replay(UITween& tween);

// Pops in. A scale tween that is there already keeps its settings.
UITween& TweenShow(SceneObject& go);
// Shrinks away.
UITween& TweenHide(SceneObject& go);
// Shrinks away towards the bottom left.
UITween& TweenHide2(SceneObject& go);
// Slides out to the right.
UITween& TweenHide3(SceneObject& go);

} // namespace UIAnimatTools

} // namespace Vesk
