#pragma once

#include <string_view>

// Plays a movie over the whole screen. The game is held meanwhile: from the next frame until the
// movie ends, the frame loop runs nothing but this.
namespace Vesk::MoviePlayer {

// Scripts give both modes by number. Unknown ones act like Minimal and Default.
enum class Controls {
    Full,          // Escape skips; a tap or the space bar pauses and resumes
    Minimal,       // Escape skips
    CancelOnInput, // any key or tap skips
    Hidden,        // it plays to its end
};

enum class Scaling { Default, AspectFit, AspectFill, Stretch };

// The file lies in the app package, or is named in full inside the persistent folder. A missing or
// damaged one gives a warning and nothing plays.
void Play(std::string_view path, Controls controls, Scaling scaling = Scaling::Default);
void Stop();
bool IsPlaying();

// For the frame loop, while a movie is playing.
void Update();
void Draw();

} // namespace Vesk::MoviePlayer
