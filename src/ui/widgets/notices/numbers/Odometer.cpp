/*
 * Shows a number on a row of digit wheels that roll one after another. SetValue stores the number
 * and starts the first wheel; OnFrame waits for that wheel to settle and starts the next, and
 * after the last one calls pfnEnd. Until OnCreate has found the grid, SetValue just stores the
 * number, which OnCreate then shows.
 */
#include "ui/widgets/notices/numbers/Odometer.h"

#include "platform/base/Clock.h"
#include "platform/base/Log.h"
#include "platform/math/Random.h"
#include "platform/scene/Declare.h"
#include "platform/widgets/core/UITools.h"
#include "platform/widgets/layout/UIGrid.h"
#include "ui/framework/VUIManager.h"
#include "ui/widgets/notices/numbers/OdometerDigit.h"

namespace Vesk {
namespace {

constexpr std::int64_t kLargest = std::numeric_limits<std::int64_t>::max();
// digits10 is 18, the length at which every number fits; the largest value itself has 19 digits.
constexpr int kMaxDigits = std::numeric_limits<std::int64_t>::digits10 + 1;
constexpr float kMinSpring = 1;
constexpr float kMaxSpring = 10;

// The exponent may be 18 at most, as the next power overflows.
std::int64_t PowerOfTen(int exponent) {
    std::int64_t power = 1;
    for (int i = 0; i < exponent; ++i) {
        power *= 10;
    }
    return power;
}

std::int64_t SaturatedSum(std::int64_t value, std::int64_t step) {
    // The value is limited before the step is added, so the sum cannot overflow: two below the
    // largest, a step of 5 gives the largest.
    return step > 0 ? std::min(value, kLargest - step) + step
                    : std::max(value, -kLargest - step) + step;
}

} // namespace

VESK_COMPONENT(Odometer, Component);
VESK_COMPONENT(OdometerExample, Component);

void Odometer::Describe(Fields<Odometer>& fields) {
    fields.Add("digitTemplate", &Odometer::digitTemplate);
    fields.Add("numDigits", &Odometer::numDigits);
    fields.Add("fixedDigitNum", &Odometer::fixedDigitNum);
    fields.Add("rollover", &Odometer::rollover);
    fields.Add("springiness", &Odometer::springiness);
    fields.Add("gridCellWidth", &Odometer::gridCellWidth);
    fields.Add("gridCellHeight", &Odometer::gridCellHeight);
    fields.Method("IncrementJump", &Odometer::IncrementJump);
}

void Odometer::SetValue(std::int64_t val) {
    if (fixedDigitNum && val > maxValue) {
        // With a maximum of 99999, 100003 wraps to 3, or stops at 99999 without rollover. The + 1
        // cannot overflow, as val is above maxValue here.
        val = rollover ? val % (maxValue + 1) : maxValue;
    }
    value = val;
    if (!grid) {
        return;
    }
    const auto length = static_cast<int>(fmt::formatted_size("{}", std::max<std::int64_t>(val, 0)));
    // A row of five grows to six for 123456, and does not shrink again for a smaller value.
    if (!fixedDigitNum && length > numDigits) {
        SetDigits(length);
    }
    // This also restarts a roll that is under way, so pfnEnd is called for the latest value and
    // not for the one it replaced.
    StartDigit(0);
}

void Odometer::IncrementJump(int val) {
    SetValue(SaturatedSum(value, val));
}

void Odometer::IncrementSmooth(int val, float delay) {
    StartRoutine(Count(val, delay));
}

void Odometer::SetMaxValue(std::int64_t max) {
    // This affects later calls of SetValue; the number on show is not limited again. OnCreate sets
    // the maximum from the count of digits, so a maximum set before that is lost.
    maxValue = std::max<std::int64_t>(max, 0);
}

void Odometer::UpdateOdometerSpringiness(float springValue) {
    for (const Ref<OdometerDigit>& digit : digits) {
        if (digit) {
            // The springiness field keeps its own value, which SetDigits applies again whenever
            // the row is rebuilt.
            digit->SetSpringStrength(Math::Clamp(springValue, kMinSpring, kMaxSpring));
        }
    }
}

void Odometer::OnCreate() {
    _digitSource =
        VUIManager::LoadResource<Template>(digitTemplate.empty() ? "Digit" : digitTemplate);
    const SceneObject* holder = Owner().FindChild("DigitGrid");
    // Without the template or the grid the odometer still keeps its value, but shows nothing.
    if (!_digitSource || holder == nullptr) {
        return;
    }
    numDigits = std::clamp(numDigits, 0, kMaxDigits);
    // Five digits give 99999. For 19 digits the power would overflow, so the largest value stands
    // in.
    maxValue = numDigits < kMaxDigits ? PowerOfTen(numDigits) - 1 : kLargest;
    grid = holder->Get<UIGrid>();
    grid->SetCellWidth(static_cast<float>(gridCellWidth));
    grid->SetCellHeight(static_cast<float>(gridCellHeight));
    grid->SetEnabled(true);
    // The wheels have to exist before SetValue starts the first of them.
    SetDigits(numDigits);
    SetValue(value);
}

void Odometer::OnFrame() {
    const bool hasSettled =
        _rolling && *_rolling < digits.size() && digits[*_rolling] && digits[*_rolling]->Finish();
    if (!hasSettled) {
        return;
    }
    if (std::cmp_less(*_rolling + 1, numDigits)) {
        StartDigit(*_rolling + 1);
        return;
    }
    // Cleared before the callback, which may call SetValue and start a new roll; clearing it
    // afterwards would stop that roll.
    _rolling.reset();
    // A copy, as the callback may replace itself.
    if (const PfnComplete done = pfnEnd) {
        done();
    }
}

void Odometer::SetDigits(int num) {
    numDigits = num;
    for (auto index = static_cast<int>(digits.size()); index < num; ++index) {
        UITools::AddChild(&grid->Owner(), *_digitSource).SetName(fmt::format("Digit{}", index));
    }
    grid->Reposition();
    // Collected anew from the grid's children, whose order decides which wheel is the most
    // significant.
    digits.clear();
    for (const SceneObject& child : grid->Owner().Children()) {
        if (auto* digit = child.Get<OdometerDigit>()) {
            digits.emplace_back(digit);
        }
    }
    // StartDigit derives each wheel's place from numDigits, so with another count of wheels the
    // digits would be off.
    if (std::ssize(digits) != numDigits) {
        Log::Error(
            "ERROR!! max value number of digits must equal number of odometer digits!!! {}  {}",
            digits.size(), numDigits);
    }
    UpdateOdometerSpringiness(springiness);
}

void Odometer::StartDigit(std::size_t index) {
    _rolling = index;
    if (index < digits.size() && digits[index]) {
        // Index 0 is the most significant. With five wheels and the value 4207, index 1 has the
        // divisor 1000 and shows 4.
        const std::int64_t divisor = PowerOfTen(numDigits - 1 - static_cast<int>(index));
        digits[index]->SetNewValue(static_cast<int>(value / divisor % 10));
    }
}

Routine Odometer::Count(int steps, float delay) {
    // Each step counts from the value at the start, so it overrides a value set in the meantime.
    // From 10, -3 steps give 9, 8 and 7; zero steps do nothing.
    const std::int64_t from = value;
    for (int done = 0; done != steps;) {
        done += steps > 0 ? 1 : -1;
        SetValue(SaturatedSum(from, done));
        co_await WaitSeconds(delay);
    }
}

void OdometerExample::Describe(Fields<OdometerExample>& fields) {
    fields.Add("odometer", &OdometerExample::_odometer);
    fields.Add("automatic", &OdometerExample::_automatic);
    fields.Add("flipTime", &OdometerExample::flipTime);
    fields.Method("Add", &OdometerExample::Add);
    fields.Method("SetRandom", &OdometerExample::SetRandom);
    fields.Method("SetMaximum", &OdometerExample::SetMaximum);
    fields.Method("ToggleAutomatic", &OdometerExample::ToggleAutomatic);
}

void OdometerExample::OnFrame() {
    if (!_automatic || !_odometer) {
        return;
    }
    _sinceFlip += Clock::Delta();
    if (_sinceFlip >= flipTime) {
        // The time beyond flipTime is dropped, so a frame adds one at most: at 0.3 seconds a
        // frame, a flipTime of 0.5 adds every 0.6 seconds.
        _sinceFlip = 0;
        Add(1);
    }
}

void OdometerExample::Add(int amount) {
    _odometer->IncrementJump(amount);
}

void OdometerExample::SetRandom() {
    _odometer->SetValue(
        Math::ToInt64(Random::Value() * static_cast<double>(_odometer->MaxValue())));
}

void OdometerExample::SetMaximum() {
    _odometer->SetValue(_odometer->MaxValue());
}

void OdometerExample::ToggleAutomatic() {
    _automatic = !_automatic;
}

} // namespace Vesk
