#pragma once

#include "ui/widgets/basic/VUILabel.h"

namespace Vesk {

struct TimeParts;

// Counts seconds down on the frame clock, which goes on while the game is paused.
class VUICountDownLbl : public VUILabel {
public:
    // Scripts know these by number. Any other shows as Normal.
    enum class ShowType { Normal, Buff, Field, Second, RemoveHalf, DownNum, CD };

    static void Describe(Fields<VUICountDownLbl>& fields);
    static void Bind(LuaBinding<VUICountDownLbl>& bind);

    // Keeps the completion function.
    void StartCountDown(float dwTime);
    // Prepares a count in plain seconds, without starting it.
    void setRemoveHalfDownNum(float t);

protected:
    void OnFrame() override;

private:
    void Lua_StartCountDown(float seconds, LuaCallback done);

    void ComplateCallBackFunc();
    void ShowTime();
    void ShowLargestUnit(const TimeParts& left);
    void ShowField(const TimeParts& left);
    void ShowRemoveHalf(const TimeParts& left);

    // The seconds left at the last step.
    float time = 0;
    double endTime = 0;
    // Freezes the text, but not the end.
    bool IsPause = true;
    ShowType _showType = ShowType::Normal;
    LuaCallback _pfuncCDTimeOver;
};

} // namespace Vesk
