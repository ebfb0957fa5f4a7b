#pragma once

#include "ui/framework/VUIWidget.h"

namespace Vesk {

class UIEmoticonList;
class UITextList;

// A growing text in one label, which scripts append to and scroll.
class VUITextList : public VUIWidget {
public:
    static void Bind(LuaBinding<VUITextList>& bind);

    void Add(std::string_view line, bool clear);

protected:
    void FindParts() override;
    void OnCreate() override;

private:
    Ref<UITextList> _txt;
};

// The same over a chat history, whose lines have a label each and can hold pictures.
class VUIEmoticonList : public VUIWidget {
public:
    static void Bind(LuaBinding<VUIEmoticonList>& bind);

protected:
    void FindParts() override;
    void OnCreate() override;

private:
    int Lua_Add(std::string_view line, bool clear, ILuaState& lua);

    Ref<UIEmoticonList> _txt;
};

} // namespace Vesk
