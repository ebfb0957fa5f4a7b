/*
 * Splits times into units and writes them into labels for the timers. TimeParts does the
 * arithmetic, PrintClock leaves out leading units that are zero, down to minutes, and ClockFace
 * first takes its labels and then shows hours, minutes and seconds in them. A label that was not
 * found stays null, and Print passes over it.
 */
#include "ui/widgets/notices/timers/TimeText.h"

#include "platform/base/Clock.h"
#include "platform/scene/SceneGraph.h"

namespace Vesk {

// Later parts build on those declared before them, so the order of the members matters. 183845
// seconds give 51 total hours, which are 2 days and 3 hours, with 4 minutes and 5 seconds left.
TimeParts::TimeParts(double totalSeconds)
    : total(std::max<std::int64_t>(Math::ToInt64(totalSeconds), 0)),
      totalHours(total / kSecondsPerMinute / kMinutesPerHour),
      days(totalHours / kHoursPerDay),
      hours(static_cast<int>(totalHours % kHoursPerDay)),
      minutes(static_cast<int>(total / kSecondsPerMinute % kMinutesPerHour)),
      seconds(static_cast<int>(total % kSecondsPerMinute)) {}

TimeParts TimeParts::FromMilliseconds(double milliseconds) {
    // Rounding up keeps a countdown above 0 until its end: 1 millisecond still gives 1 second.
    return TimeParts(std::ceil(milliseconds / kMillisecondsPerSecond));
}

double FrameMilliseconds() {
    return Clock::Delta() * TimeParts::kMillisecondsPerSecond;
}

void PrintClock(UILabel* label, const TimeParts& time) {
    if (time.days > 0) {
        Print(label, "{}天{:02}:{:02}:{:02}", time.days, time.hours, time.minutes, time.seconds);
    } else if (time.hours > 0) {
        Print(label, "{:02}:{:02}:{:02}", time.hours, time.minutes, time.seconds);
    } else {
        Print(label, "{:02}:{:02}", time.minutes, time.seconds);
    }
}

SceneObject* FindBeside(const UILabel* label, std::string_view name) {
    const UIRect* parent = label != nullptr ? label->ParentRect() : nullptr;
    return parent != nullptr ? parent->Owner().FindChild(name) : nullptr;
}

SceneObject* ClockFace::FindObject(std::string_view prefix, Slot slot) {
    return SceneGraph::Find(fmt::format("{}{}", prefix, static_cast<int>(slot)));
}

UILabel* ClockFace::Take(Slot slot, const SceneObject* object) {
    UILabel* label = object != nullptr ? object->Get<UILabel>() : nullptr;
    // Slots count from 1 and the array from 0. A null label is stored too and replaces an earlier
    // one.
    _labels[static_cast<std::size_t>(slot) - 1] = label;
    return label;
}

void ClockFace::Show(std::int64_t hours, int minutes, int seconds) const {
    Print(_labels[0].Get(), "{:02}", hours);
    Print(_labels[1].Get(), "{:02}", minutes);
    Print(_labels[2].Get(), "{:02}", seconds);
}

} // namespace Vesk
