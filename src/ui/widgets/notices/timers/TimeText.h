#pragma once

#include "platform/widgets/text/UILabel.h"

#include <array>
#include <fmt/format.h>

namespace Vesk {

// A length of time in whole seconds, split up for showing. What is negative counts as zero.
struct TimeParts {
    static constexpr int kMillisecondsPerSecond = 1000;
    static constexpr int kSecondsPerMinute = 60;
    static constexpr int kMinutesPerHour = 60;
    static constexpr int kHoursPerDay = 24;

    // Drops the fraction.
    explicit TimeParts(double totalSeconds);
    // Rounds up.
    static TimeParts FromMilliseconds(double milliseconds);

    std::int64_t total;
    std::int64_t totalHours;
    std::int64_t days;
    int hours;
    int minutes;
    int seconds;
};

// The frame's game time.
double FrameMilliseconds();

// Timers write their text in every frame. These allocate nothing, lay the label out only when the
// text differs, and do nothing without a label.

template <typename... Args>
void Print(UILabel* label, fmt::format_string<Args...> format, Args&&... args) {
    if (label != nullptr) {
        fmt::memory_buffer text;
        fmt::format_to(std::back_inserter(text), format, std::forward<Args>(args)...);
        label->SetText({text.data(), text.size()});
    }
}

// "2天03:04:05", "03:04:05" or "04:05".
void PrintClock(UILabel* label, const TimeParts& time);

// The child of that name of the widget or panel above the label, if there is one.
SceneObject* FindBeside(const UILabel* label, std::string_view name);

// Three labels anywhere in the scene that show hours, minutes and seconds.
class ClockFace {
public:
    enum class Slot { Hours = 1, Minutes, Seconds };
    static constexpr std::array kSlots{Slot::Hours, Slot::Minutes, Slot::Seconds};

    // The active object whose name is the prefix followed by the slot's number, or none.
    static SceneObject* FindObject(std::string_view prefix, Slot slot);
    // Returns the object's label, if there is one.
    UILabel* Take(Slot slot, const SceneObject* object);
    void Show(std::int64_t hours, int minutes, int seconds) const;
    void Show(const TimeParts& time) const { Show(time.totalHours, time.minutes, time.seconds); }

private:
    std::array<Ref<UILabel>, kSlots.size()> _labels;
};

} // namespace Vesk
