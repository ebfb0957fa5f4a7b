#pragma once

#include "platform/base/EnumNames.h"

namespace Vesk {

// The kinds of floating numbers. Scripts know them by number, and may pass any other. Those that
// begin with "Be" show on the player as the victim.
enum class HurtEffectType : int {
    Normal,
    Deadly,
    Crit,
    Dodge,
    AddHP,
    AddMP,
    AddExp,
    AddAnima,
    CritAddHP,
    SlowDown,
    Fixed,
    Sleep,
    AddMoney,
    AddFiledScore,
    BeNormal = 20,
    BeCrit,
    BeDodge,
    BeSlowDown,
    BeFixed,
    BeSleep,
};

VESK_ENUM_NAMES(HurtEffectType, Normal, Deadly, Crit, Dodge, AddHP, AddMP, AddExp, AddAnima,
                CritAddHP, SlowDown, Fixed, Sleep, AddMoney, AddFiledScore, BeNormal, BeCrit,
                BeDodge, BeSlowDown, BeFixed, BeSleep)

} // namespace Vesk
