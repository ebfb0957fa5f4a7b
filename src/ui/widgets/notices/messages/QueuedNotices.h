#pragma once

#include "ui/framework/VUIRoot.h"
#include "ui/widgets/notices/messages/NoticeQueue.h"

namespace Vesk {

class UILabel;

// The marquee: messages scroll through it from right to left, one after another. Its parent is the
// strip, which is shown only meanwhile.
class SUIBroadCast : public VUIWidget {
public:
    static void Describe(Fields<SUIBroadCast>& fields);
    static void Bind(LuaBinding<SUIBroadCast>& bind);

    void UnrefLua() override;

protected:
    void FindParts() override;
    void OnFrame() override;

private:
    struct MsgBox {
        int level;
        int style;
        std::string msg;
        LuaCallback eventMsgStart;
        LuaCallback eventMsgEnd;
    };

    void Lua_ShowMsg(std::string_view text, int level, int style, LuaCallback started,
                     LuaCallback ended);

    void ContinuePlay();

    Ref<UILabel> Lbl;
    // Units a second.
    float speed = 60;
    // Where each message starts.
    float BoxWidth = 0;
    float LblWidth = 0;
    NoticeQueue<MsgBox> list;
    // The message on show.
    std::optional<MsgBox> mb;
};

// Shows notices one at a time in its child "LblMsg", each for its own seconds. One of level 1
// interrupts the notice on show, which afterwards starts anew.
class VUISpecialMsg : public VUIRoot {
public:
    static void Bind(LuaBinding<VUISpecialMsg>& bind);

    void ShowMsgLa(std::string_view text, int level, float seconds);

protected:
    void FindParts() override;
    void OnFrame() override;

private:
    struct Box {
        int level;
        std::string msg;
        float delayTime;
    };

    void ContinuePlay();

    Ref<UILabel> lbl;
    NoticeQueue<Box> list;
    std::optional<Box> _shown;
    float liveTime = 0;
};

} // namespace Vesk
