#pragma once

#include "platform/input/Touch.h"

#include <optional>
#include <span>
#include <vector>

namespace Vesk {

// Turns finger reports into each frame's list of touches. Every touch is seen to begin and to end,
// in different frames, however briefly it lasted.
class TouchTracker {
public:
    static constexpr int kMouseFinger = -1;
    static constexpr std::size_t kMaxTouches = 16;

    void BeginFrame(double time);
    // Puts the finger down, or moves it.
    void Press(int finger, Vector2 position);
    void Lift(int finger, Vector2 position);
    void CancelAll();

    bool IsDown(int finger) const { return IndexOf(finger).has_value(); }
    // The verdict of the finger's latest touch, also in the frame in which it lifts: whether it is
    // still a tap. None when the finger has no touch.
    std::optional<bool> IsTap(int finger) const;
    std::span<const Touch> Touches() const { return _touches; }

private:
    struct Contact {
        int finger = 0; // as the device numbers it
        double lastChange = 0;
        std::optional<TouchPhase> ending;
    };

    struct Tap {
        Vector2 position{};
        double time = 0;
        int count = 0;
    };

    std::optional<std::size_t> IndexOf(int finger) const;
    int FreeFingerId(int wanted) const;
    int CountTap(Vector2 position);
    void Move(std::size_t index, Vector2 position);
    void End(std::size_t index, TouchPhase phase);

    std::vector<Touch> _touches;
    std::vector<Contact> _contacts; // beside _touches
    Tap _lastTap;
    double _time = 0;
};

} // namespace Vesk
