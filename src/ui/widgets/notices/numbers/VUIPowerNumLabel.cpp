/*
 * Rolls the label's text from the number shown to a new one. SetPowerNum prepares both texts and
 * resets the counters; OnFrame turns elapsed time into a digit, and StepPosition writes it into
 * strMedelValue at the position that index selects. Once index has passed the end of strValue, the
 * next frame shows the exact target and calls Complete.
 */
#include "ui/widgets/notices/numbers/VUIPowerNumLabel.h"

#include "host/binding/LuaBinding.h"
#include "platform/base/Clock.h"
#include "platform/base/Text.h"

namespace Vesk {
namespace {

constexpr int kDigits = 10;

} // namespace

VESK_LUA_COMPONENT(VUIPowerNumLabel, VUILabel);

void VUIPowerNumLabel::Describe(Fields<VUIPowerNumLabel>& fields) {
    fields.Add("speed", &VUIPowerNumLabel::_speed);
    fields.Add("CircleNum", &VUIPowerNumLabel::CircleNum);
    fields.Add("invert", &VUIPowerNumLabel::invert);
}

void VUIPowerNumLabel::Bind(LuaBinding<VUIPowerNumLabel>& bind) {
    // Scripts rely on this: only the animated texts roll the label.
    bind.Ignored("SetPowerNum");
}

void VUIPowerNumLabel::SetPowerNum(std::int64_t value) {
    const std::optional<double> current = Text::ParseDouble(GetText());
    if (!current) {
        return;
    }
    strValue = std::to_string(value);
    // Zeros pad the old number to the target's length, so that StepPosition finds a character for
    // each position: 7 on the way to 1234 starts as "0007".
    strMedelValue = fmt::format("{:0{}}", Math::ToInt64(std::nearbyint(*current)), strValue.size());
    SetText(strMedelValue);
    dwRunningCircle = 0;
    dwExuteTime = 0;
    index = 0;
    _isFinish = false;
}

void VUIPowerNumLabel::Complete() {
    // A copy, as the callback may replace itself.
    if (const PfnCompleteValueTo done = pfnComValueTo) {
        done();
    }
}

void VUIPowerNumLabel::OnCreate() {
    VUILabel::OnCreate();
    SetText("0");
}

void VUIPowerNumLabel::OnFrame() {
    if (_isFinish) {
        return;
    }
    // A speed of 0 or less skips the roll, and so is not divided by below.
    if (index >= strValue.size() || _speed <= 0) {
        // Set before Complete, so that a callback which starts another roll with SetPowerNum keeps
        // it running.
        _isFinish = true;
        SetText(strValue);
        Complete();
        return;
    }
    dwExuteTime += Clock::Delta();
    const int digit = Math::ToInt(dwExuteTime / _speed) % kDigits;
    if (std::exchange(dwAddNum, digit) != digit) {
        StepPosition();
    }
}

void VUIPowerNumLabel::StepPosition() {
    const std::size_t position = invert ? strValue.size() - 1 - index : index;
    strMedelValue[position] = static_cast<char>('0' + dwAddNum);
    if (dwExuteTime >= _speed * kDigits && ++dwRunningCircle >= CircleNum) {
        strMedelValue[position] = strValue[position];
        ++index;
        dwExuteTime = 0;
    }
    SetText(strMedelValue);
}

} // namespace Vesk
