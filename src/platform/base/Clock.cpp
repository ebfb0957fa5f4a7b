/*
 * Keeps every clock in one shared state that Advance moves on once a frame, so readers of game
 * time get the same value until the next call. Advance also adds the frame's scaled time to a
 * backlog, which NextPhysicsStep then pays out in fixed steps. Real time is measured from a
 * start-up point, or stands still between frames under a fixed step.
 */
#include "platform/base/Clock.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <ctime>
#include <utility>

namespace Vesk::Clock {
namespace {

using Seconds = std::chrono::duration<double>;

// After a stall the game slows down rather than leaps.
constexpr double kLongestDelta = 1.0 / 3.0;
// Caps the steps due in one frame at 50, being 1.0 / 0.02.
constexpr double kMostPhysicsBacklog = 1.0;
// Repeated adding and subtracting can leave the backlog a hair short of a step that is due; this
// lets it run, and the backlog may then dip just below zero.
constexpr double kRoundingSlack = 1e-7;

struct ManualWallClock {
    double utcAtStartUp;
    int zoneOffset;
};

struct State {
    std::chrono::steady_clock::time_point startUp = std::chrono::steady_clock::now();
    std::optional<double> fixedStep;
    std::optional<ManualWallClock> wallClock;
    std::int64_t frame = 0;
    double realTimeOfFrame = 0;
    double time = 0;
    double delta = 0;
    double unscaledDelta = 0;
    double skipped = 0;
    double physicsBacklog = 0;
    float scale = 1;
    bool inPhysicsStep = false;
};

State state;

double RealSeconds() {
    if (state.fixedStep) {
        return state.realTimeOfFrame;
    }
    return Seconds(std::chrono::steady_clock::now() - state.startUp).count();
}

int ZoneOffset(double utcSeconds) {
    if (state.wallClock) {
        return state.wallClock->zoneOffset;
    }
    const auto time = static_cast<std::time_t>(utcSeconds);
    std::tm local{};
    localtime_r(&time, &local);
    return static_cast<int>(local.tm_gmtoff);
}

} // namespace

float Time() {
    return static_cast<float>(state.time);
}

double PreciseTime() {
    return state.time;
}

float Delta() {
    return state.inPhysicsStep ? kPhysicsStep : static_cast<float>(state.delta);
}

float TimeScale() {
    return state.scale;
}

void SetTimeScale(float scale) {
    // NaN, infinite and negative scales leave the old one in force. Zero stops game time and
    // physics, while unscaled time runs on.
    if (std::isfinite(scale) && scale >= 0) {
        state.scale = scale;
    }
}

float UnscaledTime() {
    return static_cast<float>(state.realTimeOfFrame);
}

float UnscaledDelta() {
    return static_cast<float>(state.unscaledDelta);
}

float RealTime() {
    return static_cast<float>(RealSeconds());
}

std::int64_t Milliseconds() {
    return std::llround(RealSeconds() * 1000);
}

std::int64_t Frame() {
    return state.frame;
}

double UtcSeconds() {
    if (state.wallClock) {
        return state.wallClock->utcAtStartUp + RealSeconds();
    }
    return Seconds(std::chrono::system_clock::now().time_since_epoch()).count();
}

double LocalSeconds() {
    const double utc = UtcSeconds();
    return utc + ZoneOffset(utc);
}

void Advance() {
    const double skipped = std::exchange(state.skipped, 0);
    const double passed = state.fixedStep.value_or(RealSeconds() - state.realTimeOfFrame);
    const double played = state.fixedStep ? passed : std::min(passed, kLongestDelta);
    // Moving start-up back makes RealSeconds include the skip. It must follow the reading of
    // passed above, or the skip would count twice.
    state.startUp -= std::chrono::duration_cast<std::chrono::nanoseconds>(Seconds(skipped));
    state.unscaledDelta = passed + skipped;
    state.realTimeOfFrame += state.unscaledDelta;
    // Skipped time escapes the stall limit: at scale 1, a 2 s stall plus Skip(5) gives a delta of
    // 5.33 but an unscaled one of 7.
    state.delta = (played + skipped) * state.scale;
    state.time += state.delta;
    state.physicsBacklog = std::min(state.physicsBacklog + state.delta, kMostPhysicsBacklog);
    ++state.frame;
}

bool NextPhysicsStep() {
    // The call that returns false also switches Delta back to the frame's, so the loop has to run
    // to its end.
    state.inPhysicsStep = state.physicsBacklog + kRoundingSlack >= kPhysicsStep;
    if (state.inPhysicsStep) {
        state.physicsBacklog -= kPhysicsStep;
    }
    return state.inPhysicsStep;
}

void SetFixedStep(std::optional<double> seconds) {
    state.fixedStep = seconds;
}

bool IsFixedStep() {
    return state.fixedStep.has_value();
}

void Skip(double seconds) {
    state.skipped += seconds;
}

void SetWallClock(double utcSeconds, int zoneOffsetSeconds) {
    // Setting 1000 at real time 5 stores 995, so real time 8 reads 1003.
    state.wallClock = {utcSeconds - RealSeconds(), zoneOffsetSeconds};
}

void Reset() {
    state = {};
}

} // namespace Vesk::Clock
