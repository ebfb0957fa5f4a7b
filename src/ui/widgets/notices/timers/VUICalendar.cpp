/*
 * Fills a grid of 42 numbered cells with a month and the edges of its neighbours, then puts marks
 * on single days. OnCreate collects the parts of the cells, SetDays works out where day 1 falls,
 * and SetOnTranform paints numbers and backgrounds from that. The star is a background, so it has
 * to be set after painting, while the other marks are overlays that painting leaves alone. Days
 * turn into cells in Mark, which drops those outside the grid.
 */
#include "ui/widgets/notices/timers/VUICalendar.h"

#include "host/binding/LuaBinding.h"
#include "platform/base/Text.h"
#include "platform/scene/SceneGraph.h"
#include "platform/widgets/sprites/UISprite.h"
#include "ui/widgets/notices/timers/TimeText.h"

#include <chrono>

namespace Vesk {
namespace {

constexpr int kDaysPerWeek = 7;
constexpr int kMonthsPerYear = 12;
constexpr int kLastYear = 9999;

// The colours are markup that Paint prints in front of the number, as in "[fcdcaf]12".
constexpr std::string_view kDayColor = "[fcdcaf]";
constexpr std::string_view kDimColor = "[a67a3d]";
constexpr std::string_view kDayBackground = "tsd_18_fl";
constexpr std::string_view kDimBackground = "tsd_16_fl";
constexpr std::string_view kStarBackground = "tsd_17_fl";
// No atlas has this sprite.
constexpr std::string_view kNoOverlay = "111";
constexpr std::string_view kMarkedOverlay = "tyd_14_fl";
constexpr std::string_view kTodayOverlay = "tyd_15_fl";
constexpr std::string_view kSupplementaryOverlay = "tyd_19_fl";

int DaysIn(int year, int month) {
    // January of year 1 fails here too, because SetDays also asks for the month before it.
    if (year < 1 || year > kLastYear || month < 1 || month > kMonthsPerYear) {
        throw Error("VUICalendar has no month {} of the year {}", month, year);
    }
    // The calendar library knows leap years: February 2024 gives 29.
    const auto last = std::chrono::year(year) / month / std::chrono::last;
    return static_cast<int>(static_cast<unsigned>(last.day()));
}

// Joins path and number, so "slot/slot" and 7 look for "slot/slot7". A missing object and a
// missing component both give null, which the painting code accepts.
template <typename Part>
Part* FindPart(std::string_view path, int cell) {
    const SceneObject* object = SceneGraph::Find(fmt::format("{}{}", path, cell));
    return object != nullptr ? object->Get<Part>() : nullptr;
}

void ShowSprite(const Ref<UISprite>& sprite, std::string_view name) {
    if (sprite) {
        sprite->SetSpriteName(name);
    }
}

// Binds a method whose integers scripts may give with a fraction, which is dropped.
template <auto Method, typename... Numbers>
void Truncating(VUICalendar& self, Numbers... numbers) {
    (self.*Method)(Math::ToInt(numbers)...);
}

} // namespace

VESK_LUA_COMPONENT(VUICalendar, VUIWidget);

void VUICalendar::Bind(LuaBinding<VUICalendar>& bind) {
    bind.Method("SetDays", &Truncating<&VUICalendar::SetDays, double, double, double>);
    bind.Method("SetOnTranform", &Truncating<&VUICalendar::SetOnTranform, double, double>);
    bind.Method("SetStarState", &Truncating<&VUICalendar::SetStarState, double>);
    bind.Method("SetDateSprite", &VUICalendar::SetDateSprite);
    bind.Method("SetNowSprite", &Truncating<&VUICalendar::SetNowSprite, double, double>);
    bind.Method("SetSuppSprite", &Truncating<&VUICalendar::SetSuppSprite, double>);
}

// Only computes and sets the heading; the cells change with the next SetOnTranform. Both month
// lengths are looked up before a field is stored, so a throw leaves the former month in place.
void VUICalendar::SetDays(int year, int month, int dayofweek) {
    const int days = DaysIn(year, month);
    lastdays = month == 1 ? DaysIn(year - 1, kMonthsPerYear) : DaysIn(year, month - 1);
    // With Monday as 1, day 1 goes to cell 2; with Sunday as 0 it goes to cell 8, the start of the
    // second row. Even then a month of 31 days ends in cell 38, inside the grid. The sum is made
    // in 64 bits so that a huge weekday cannot overflow it.
    alltodays = days;
    // The first row always has a day of the month before.
    firstindex = std::int64_t{dayofweek == 0 ? kDaysPerWeek : dayofweek} + 1;

    const SceneObject* heading = Owner().FindChild("MonthSprite");
    if (auto* sprite = heading != nullptr ? heading->Get<UISprite>() : nullptr) {
        sprite->SetSpriteName(std::to_string(month));
        sprite->MakePixelPerfect();
    }
}

void VUICalendar::SetOnTranform(int bstar, int nowday) {
    if (!firstindex) {
        return;
    }
    const std::int64_t first = *firstindex;
    const std::int64_t afterMonth = first + alltodays;
    PaintCounting(first, afterMonth, kDayColor, kDayBackground);
    // Paints the past days a second time, with the same numbers in the dim look. With day 1 in
    // cell 4 and today the 10th, cells 4 to 12 are dimmed; on the 1st there is nothing to dim.
    if (bstar == 1 && nowday >= 2) {
        PaintCounting(first, first + std::min(nowday, kCellCount) - 1, kDimColor, kDimBackground);
    }
    // Counts up to the last day of the month before: with day 1 in cell 4 and 30 days before it,
    // cells 1 to 3 show 28, 29 and 30.
    for (std::int64_t cell = 1; cell < std::min<std::int64_t>(first, kCellCount + 1); ++cell) {
        Paint(cell, lastdays - first + 1 + cell, kDimColor, kDimBackground);
    }
    // Comes last, so that a `nowday` past the end of the month is painted over with the days of
    // the next one.
    PaintCounting(afterMonth, kCellCount + 1, kDimColor, kDimBackground);
}

void VUICalendar::SetStarState(int day) {
    Mark(day, &Cell::background, kStarBackground);
}

void VUICalendar::SetDateSprite(std::string_view str, std::string_view str2) {
    if (!firstindex) {
        return;
    }
    // Clears first, which also removes what SetNowSprite and SetSuppSprite have set; call those
    // afterwards. A day in both lists ends with the supplementary sprite.
    for (const Cell& cell : _cells) {
        ShowSprite(cell.overlay, kNoOverlay);
    }
    MarkAll(str, kMarkedOverlay);
    MarkAll(str2, kSupplementaryOverlay);
}

void VUICalendar::SetNowSprite(int index, int bIf) {
    Mark(index, &Cell::overlay, bIf == 1 ? kTodayOverlay : kMarkedOverlay);
}

void VUICalendar::SetSuppSprite(int index) {
    Mark(index, &Cell::overlay, kSupplementaryOverlay);
}

void VUICalendar::OnCreate() {
    VUIWidget::OnCreate();
    // Object names count from 1, array places from 0.
    int number = 0;
    for (Cell& cell : _cells) {
        ++number;
        cell.background = FindPart<UISprite>("slot/slot", number);
        cell.number = FindPart<UILabel>("num/num", number);
        cell.overlay = FindPart<UISprite>("datesprite/sprite", number);
    }
}

// The numbers go on from cell to cell with a label, so that a missing label moves the later days
// one cell on. A weekday far outside the week puts days before the grid, which are passed over.
void VUICalendar::PaintCounting(std::int64_t begin, std::int64_t end, std::string_view color,
                                std::string_view background) {
    // When day 1 lies before the grid, counting starts at the day that falls on cell 1: a `begin`
    // of -2 gives cell 1 the number 4.
    const std::int64_t from = std::max<std::int64_t>(begin, 1);
    std::int64_t number = 1 + (from - begin);
    for (std::int64_t cell = from; cell < std::min<std::int64_t>(end, kCellCount + 1); ++cell) {
        if (Paint(cell, number, color, background)) {
            ++number;
        }
    }
}

bool VUICalendar::Paint(std::int64_t cell, std::int64_t number, std::string_view color,
                        std::string_view background) {
    // There is no range check here; the callers keep `cell` between 1 and 42.
    const Cell& painted = _cells[static_cast<std::size_t>(cell - 1)];
    ShowSprite(painted.background, background);
    UILabel* label = painted.number.Get();
    Print(label, "{}{}", color, number);
    return label != nullptr;
}

void VUICalendar::Mark(int day, Ref<UISprite> Cell::*part, std::string_view sprite) {
    // Cell 0 stands for "no month yet" and fails the range test below. With day 1 in cell 4, day
    // 10 is cell 13. The day is not held to the month, so day 0 marks the cell before day 1.
    const std::int64_t cell = firstindex ? *firstindex + day - 1 : 0;
    if (cell >= 1 && cell <= kCellCount) {
        ShowSprite(_cells[static_cast<std::size_t>(cell - 1)].*part, sprite);
    }
}

void VUICalendar::MarkAll(std::string_view days, std::string_view sprite) {
    if (days == "0") {
        return;
    }
    for (const std::string& piece : Text::Split(days, ',')) {
        const std::optional<int> day = Text::ParseInt(piece);
        // By now the overlays are cleared and the days before the bad piece are marked; the throw
        // undoes neither.
        if (!day) {
            throw Error("VUICalendar cannot mark \"{}\": it is not a day", piece);
        }
        Mark(*day, &Cell::overlay, sprite);
    }
}

} // namespace Vesk
