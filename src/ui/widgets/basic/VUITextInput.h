#pragma once

#include "platform/base/Regex.h"
#include "ui/framework/VUIWidget.h"

#include <optional>

namespace Vesk {

class UIInputField;
struct Color;

// The leaner of the two text fields: text, focus, a length limit, a filter and a change callback.
class VUITextInput_VESK : public VUIWidget {
public:
    static void Bind(LuaBinding<VUITextInput_VESK>& bind);

    // Without a toolkit field the text is empty, and setting it does nothing.
    std::string_view GetText() const;
    void SetText(std::string_view text);

    void OnKey(Key key) override;

protected:
    void FindParts() override;
    void OnCreate() override;

    Ref<UIInputField> _textInput;

private:
    void Lua_SetFilter(std::string_view pattern);
    void Lua_SetUpArrow(LuaCallback function);
    void OnChange();

    // Only what matches it stays in the field.
    std::optional<Regex> _reg;
    std::optional<std::string> _pattern;
    LuaCallback _pfnOnChange;
    LuaCallback _pfnUpArrow;
    LuaCallback _pfnDownArrow;
};

// The text field. It adds submitting, passwords, colours, a check for names, and the remembered
// account name.
class VUITextInput : public VUITextInput_VESK {
public:
    static void Bind(LuaBinding<VUITextInput>& bind);

protected:
    void FindParts() override;

private:
    bool CanTake(const std::optional<Color>& color) const;
    void OnSubmit();

    LuaCallback _pfnOnSubmit;
};

} // namespace Vesk
