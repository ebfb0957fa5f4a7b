#pragma once

#include <cstdint>
#include <optional>

// Every clock of the program, in seconds unless the name says otherwise.
namespace Vesk::Clock {

constexpr float kPhysicsStep = 0.02f;

// Game time: scaled, and constant within a frame. During a physics step, Delta is that step.
float Time();
double PreciseTime();
float Delta();
float TimeScale();
void SetTimeScale(float scale);

// Unscaled and constant within a frame.
float UnscaledTime();
float UnscaledDelta();

// Since start-up; these two move on within a frame, unless the step is fixed.
float RealTime();
std::int64_t Milliseconds();

std::int64_t Frame();

// The wall clock since 1970, and the same as the local time zone shows it.
double UtcSeconds();
double LocalSeconds();

// Begins the next frame.
void Advance();
// Use as `while (NextPhysicsStep())`: true once for each step that is due.
bool NextPhysicsStep();

// With a fixed step, each frame advances all clocks but the wall clock by exactly that much.
void SetFixedStep(std::optional<double> seconds);
bool IsFixedStep();
// Makes the next frame that much longer.
void Skip(double seconds);
// Replaces the system's wall clock by one that starts there and follows RealTime.
void SetWallClock(double utcSeconds, int zoneOffsetSeconds = 0);
// Back to frame 0, with the system's clocks.
void Reset();

} // namespace Vesk::Clock
