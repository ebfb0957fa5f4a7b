#pragma once

namespace Vesk {

class SceneObject;

// These reach the clip player, the particle system with those below it, and the sound source of one
// object, as far as it has them.
namespace Playback {

void Play(const SceneObject& object);
// Also sets the clip to play only once.
void Stop(const SceneObject& object);

} // namespace Playback

} // namespace Vesk
