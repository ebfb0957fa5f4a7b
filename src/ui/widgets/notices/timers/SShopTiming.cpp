#include "ui/widgets/notices/timers/SShopTiming.h"

#include "host/binding/LuaBinding.h"
#include "platform/base/Clock.h"
#include "platform/base/Text.h"
#include "ui/widgets/notices/timers/TimeText.h"

namespace Vesk {
namespace {

int MinuteOfHour() {
    return TimeParts(Clock::LocalSeconds()).minutes;
}

UILabel* LabelOn(const Ref<SceneObject>& object) {
    return object ? object->Get<UILabel>() : nullptr;
}

// A 32-bit integer, widened so that taking a minute off cannot overflow.
std::optional<std::int64_t> NumberOn(const Ref<SceneObject>& object) {
    const UILabel* label = LabelOn(object);
    const std::optional<int> number =
        label != nullptr ? Text::ParseInt(label->Text()) : std::nullopt;
    return number ? std::optional<std::int64_t>(*number) : std::nullopt;
}

// The wall clock's minute is the one after `sMin`, also across the full hour.
bool IsNextMinute(int minute, int sMin) {
    const std::int64_t step = std::int64_t{minute} - sMin;
    return step == 1 || step == 1 - TimeParts::kMinutesPerHour;
}

// Scripts give the minute as a number: one with a fraction counts as 0.
void SetWholeMinute(SShopTiming& self, double minute) {
    self.SetMin(std::trunc(minute) == minute ? Math::ToInt(minute) : 0);
}

} // namespace

VESK_LUA_COMPONENT(SShopTiming, VUIWidget);

void SShopTiming::Describe(Fields<SShopTiming>& fields) {
    fields.Add("pObj", &SShopTiming::m_pObj);
    fields.Add("pLabDay", &SShopTiming::m_pLabDay);
    fields.Add("pLabHour", &SShopTiming::m_pLabHour);
    fields.Add("pLabMin", &SShopTiming::m_pLabMin);
}

void SShopTiming::Bind(LuaBinding<SShopTiming>& bind) {
    bind.Method("SetMin", &SetWholeMinute);
}

void SShopTiming::SetMin(int minute) {
    sMin = minute;
}

void SShopTiming::OnStart() {
    if (m_pObj) {
        sMin = MinuteOfHour();
    }
}

// Only the minute right after the last one counts: after a longer gap the labels wait until the
// clock comes round to the minute after it again, or until a script names the minute.
void SShopTiming::OnFrame() {
    auto minutes = NumberOn(m_pLabMin);
    auto hours = NumberOn(m_pLabHour);
    auto days = NumberOn(m_pLabDay);
    if (!minutes || !hours || !days || (*minutes == 0 && *hours == 0 && *days == 0)) {
        return;
    }
    const int minute = MinuteOfHour();
    if (!IsNextMinute(minute, sMin)) {
        return;
    }
    TakeOffOneMinute(*minutes, *hours, *days);
    Print(LabelOn(m_pLabMin), "{}", *minutes);
    Print(LabelOn(m_pLabHour), "{}", *hours);
    Print(LabelOn(m_pLabDay), "{}", *days);
    sMin = minute;
}

void SShopTiming::TakeOffOneMinute(std::int64_t& minutes, std::int64_t& hours, std::int64_t& days) {
    if (--minutes >= 0) {
        return;
    }
    minutes = TimeParts::kMinutesPerHour - 1;
    if (--hours >= 0) {
        return;
    }
    hours = TimeParts::kHoursPerDay - 1;
    if (--days < 0) {
        minutes = 0;
        hours = 0;
        days = 0;
    }
}

} // namespace Vesk
