#pragma once

#include "ui/framework/VUIWidget.h"

#include <array>

namespace Vesk {

class UILabel;
class UISprite;

// Lays a month out on six weeks of cells that begin with Sunday, and marks days on it. It paints
// and marks nothing before SetDays, and ignores days whose cells do not exist.
class VUICalendar : public VUIWidget {
public:
    static void Bind(LuaBinding<VUICalendar>& bind);

    // The weekday is that of day 1, with 0 for Sunday. Throws for a month that does not exist.
    void SetDays(int year, int month, int dayofweek);
    // Paints every cell; when `bstar` is 1, the days before today are dimmed.
    void SetOnTranform(int bstar, int nowday);
    void SetStarState(int day);
    // Replaces all overlays by the marked and the supplementary days: each "3,5,8", or "0".
    void SetDateSprite(std::string_view str, std::string_view str2);
    void SetNowSprite(int index, int bIf);
    void SetSuppSprite(int index);

protected:
    void OnCreate() override;

private:
    static constexpr int kCellCount = 42;

    struct Cell {
        Ref<UISprite> background;
        Ref<UILabel> number;
        Ref<UISprite> overlay;
    };

    // Paints the cells from `begin` up to `end` with the days 1, 2, 3 ...
    void PaintCounting(std::int64_t begin, std::int64_t end, std::string_view color,
                       std::string_view background);
    // Whether the cell, one of the grid, has a label for the number.
    bool Paint(std::int64_t cell, std::int64_t number, std::string_view color,
               std::string_view background);
    void Mark(int day, Ref<UISprite> Cell::*part, std::string_view sprite);
    void MarkAll(std::string_view days, std::string_view sprite);

    std::array<Cell, kCellCount> _cells;
    // The cell of day 1, counted from 1.
    std::optional<std::int64_t> firstindex;
    int alltodays = 0;
    int lastdays = 0;
};

} // namespace Vesk
