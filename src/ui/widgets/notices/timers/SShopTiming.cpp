#include "ui/widgets/notices/timers/SShopTiming.h"

#include "host/binding/LuaBinding.h"
#include "platform/base/Clock.h"
#include "platform/base/Text.h"
#include "ui/widgets/notices/timers/TimeText.h"

namespace Vesk {
namespace {

std::int64_t MinutesSinceEpoch() {
    return Math::ToInt64(Clock::UtcSeconds() / TimeParts::kSecondsPerMinute);
}

int MinuteOfHour() {
    return TimeParts(Clock::LocalSeconds()).minutes;
}

UILabel* LabelOn(const Ref<SceneObject>& object) {
    return object ? object->Get<UILabel>() : nullptr;
}

std::optional<std::int64_t> NumberOn(const Ref<SceneObject>& object) {
    const UILabel* label = LabelOn(object);
    return label != nullptr ? Text::ParseInt(label->Text()) : std::nullopt;
}

// Brings a negative count back to zero or above with units of the next larger kind.
void Borrow(std::int64_t& count, std::int64_t& larger, int perLarger) {
    if (count < 0) {
        const std::int64_t borrowed = (perLarger - 1 - count) / perLarger;
        count += borrowed * perLarger;
        larger -= borrowed;
    }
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
    bind.Method("SetMin", &SShopTiming::SetMin);
}

void SShopTiming::SetMin(int minute) {
    const double ahead = static_cast<double>(minute) - MinuteOfHour();
    sMin = MinutesSinceEpoch() + Math::ToInt(std::remainder(ahead, TimeParts::kMinutesPerHour));
}

void SShopTiming::OnStart() {
    if (m_pObj) {
        sMin = MinutesSinceEpoch();
    } else if (!sMin) {
        const int wait = (TimeParts::kMinutesPerHour - MinuteOfHour()) % TimeParts::kMinutesPerHour;
        sMin = MinutesSinceEpoch() + wait;
    }
}

void SShopTiming::OnFrame() {
    const std::int64_t now = MinutesSinceEpoch();
    if (sMin && now > *sMin) {
        TakeOff(now - *sMin);
        sMin = now;
    }
}

void SShopTiming::TakeOff(std::int64_t passed) {
    auto minutes = NumberOn(m_pLabMin);
    auto hours = NumberOn(m_pLabHour);
    auto days = NumberOn(m_pLabDay);
    if (!minutes || !hours || !days || (*minutes == 0 && *hours == 0 && *days == 0)) {
        return;
    }
    *minutes -= passed;
    Borrow(*minutes, *hours, TimeParts::kMinutesPerHour);
    Borrow(*hours, *days, TimeParts::kHoursPerDay);
    const bool isOver = *days < 0;
    Print(LabelOn(m_pLabMin), "{}", isOver ? 0 : *minutes);
    Print(LabelOn(m_pLabHour), "{}", isOver ? 0 : *hours);
    Print(LabelOn(m_pLabDay), "{}", isOver ? 0 : *days);
}

} // namespace Vesk
