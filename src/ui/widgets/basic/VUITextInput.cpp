/*
 * Wraps a toolkit input field for scripts, in a lean component and a fuller one built on it.
 * FindParts takes the field and subscribes to its events: a change runs through the filter and
 * then to the script's onChange, and a submit passes the text to onSubmit. The fuller component
 * also takes text colours and an input type, checks names, and keeps an account name in the
 * preferences. Both use the same field reference, so the derived FindParts has to call the base
 * one before it subscribes.
 */
#include "ui/widgets/basic/VUITextInput.h"

#include "host/binding/LuaBinding.h"
#include "host/tables/Util.h"
#include "platform/assets/services/Preferences.h"
#include "platform/base/Text.h"
#include "platform/input/Key.h"
#include "platform/widgets/textcontrols/UIInputField.h"

namespace Vesk {
namespace {

// Stored as it is, without the escaping of the scripts' own preferences.
constexpr std::string_view kAccountKey = "account";

// The UTF-16 units that a name may be made of.
constexpr std::pair<char16_t, char16_t> kNameRanges[] = {
    {u'A', u'Z'}, {u'a', u'z'}, {u'0', u'9'}, {0x4e00, 0x9fbb}, {0xab80, 0xaba0},
};

// Both ends of a range belong to it. A character that needs two UTF-16 units fails, since
// surrogates lie in none of the ranges.
bool IsNameCharacter(char16_t unit) {
    return std::ranges::any_of(
        kNameRanges, [unit](auto range) { return unit >= range.first && unit <= range.second; });
}

// Joins the matches and drops what lies between them: with the pattern [0-9]+ the text "a12b3"
// becomes "123". A text without a match becomes empty.
std::string KeepMatches(const Regex& filter, std::string_view text) {
    std::string kept;
    for (const Regex::Match& match : filter.FindAll(text)) {
        kept += match.text;
    }
    return kept;
}

void WriteSelected(UIInputField& field, bool selected) {
    field.SetFocus(selected);
    field.setVeskReady(true);
}

void WriteInputType(UIInputField& field, std::string_view name) {
    // A name that the enumeration does not have leaves the field's type as it was.
    if (const auto type = ParseEnum<UIInputField::InputType>(name)) {
        field.SetInputType(*type);
    }
}

// The value is {str = text, fun = function}, and the function hears the verdict at once.
void WriteCheckStringInfo(ILuaState& lua) {
    if (!lua.IsTable(kWrittenValue)) {
        Log::Warning("VUITextInput  CheckString is not table ....");
        return;
    }
    const std::u16string units = Text::ToUtf16(lua.Field<std::string>(kWrittenValue, "str"));
    const auto verdict = lua.Field<LuaCallback>(kWrittenValue, "fun");
    if (!verdict) {
        throw Error("VUITextInput CheckStringInfo needs a function in its field fun");
    }
    // The second argument counts UTF-16 units, so a character outside the basic plane adds two. An
    // empty text gets a true verdict, as all_of holds for no units, and only the length of 0 tells
    // a script about it.
    verdict.Call(std::ranges::all_of(units, IsNameCharacter), units.size());
}

} // namespace

VESK_LUA_COMPONENT(VUITextInput_VESK, VUIWidget);

void VUITextInput_VESK::Bind(LuaBinding<VUITextInput_VESK>& bind) {
    using Self = VUITextInput_VESK;
    bind.Property("text", &Self::GetText, &Self::SetText);
    bind.Property("szRegex", &Self::_pattern, &Self::Lua_SetFilter);
    bind.Callback("onChange", &Self::_pfnOnChange);
    // Scripts rely on this: the arrow functions are read and written under different names.
    bind.Read("onDownArrow", &Self::_pfnDownArrow);
    bind.Write("OnDownArrow", &Self::_pfnDownArrow);
    // The arrow functions are bound by separate reads and writes and not by Callback, so each is
    // named for release on its own.
    bind.ReleaseOnUnbind(&Self::_pfnDownArrow);
    bind.Read("onUpArrow", &Self::_pfnUpArrow);
    bind.Write("OnUPArrow", &Self::Lua_SetUpArrow);
    bind.ReleaseOnUnbind(&Self::_pfnUpArrow);

    auto field = bind.Through(&Self::_textInput);
    field.Property("isSelected", &UIInputField::HasFocus, WriteSelected);
    field.Property("characterLimit", &UIInputField::CharacterLimit,
                   &UIInputField::SetCharacterLimit);
    field.Property("defaultText", &UIInputField::DefaultText, &UIInputField::SetDefaultText);
}

std::string_view VUITextInput_VESK::GetText() const {
    return _textInput ? _textInput->Value() : std::string_view();
}

void VUITextInput_VESK::SetText(std::string_view text) {
    if (_textInput) {
        _textInput->SetValue(text);
    }
}

void VUITextInput_VESK::OnKey(Key key) {
    if (key == Key::Up) {
        _pfnUpArrow.Call();
    } else if (key == Key::Down) {
        _pfnDownArrow.Call();
    }
}

void VUITextInput_VESK::FindParts() {
    VUIWidget::FindParts();
    _textInput = Owner().Get<UIInputField>();
    if (_textInput) {
        _textInput->onChange.Add(*this, &VUITextInput_VESK::OnChange);
    }
}

void VUITextInput_VESK::OnCreate() {
    VUIWidget::OnCreate();
    if (!_textInput) {
        Log::Info("{} has no UIInputField on its object {}", Class().Name(),
                  Util::ParentObjectNames(Owner()));
    }
}

void VUITextInput_VESK::Lua_SetFilter(std::string_view pattern) {
    // A bad pattern throws here, and the old filter stays.
    _reg = pattern.empty() ? std::nullopt : std::optional(Regex(pattern));
    // Set only after the filter was built, so the pattern that scripts read back belongs to the
    // filter in use. An empty pattern clears both, and changes then leave the text alone.
    _pattern = pattern.empty() ? std::nullopt : std::optional<std::string>(pattern);
}

void VUITextInput_VESK::Lua_SetUpArrow(LuaCallback function) {
    // Stored before the test, so writing something that is no function also removes the old one.
    _pfnUpArrow = std::move(function);
    if (!_pfnUpArrow) {
        Log::Error("VUITextInput OnUPArrow is not function ...");
    }
}

// Scripts rely on this: they get the text as it was before the filter.
void VUITextInput_VESK::OnChange() {
    // A copy, because SetText may replace the text that GetText only views. With the filter [0-9]+
    // and "a12b3" typed, the field ends up with "123" while the script hears "a12b3".
    const std::string typed(GetText());
    if (_reg) {
        SetText(KeepMatches(*_reg, typed));
    }
    _pfnOnChange.Call(typed);
}

VESK_LUA_COMPONENT(VUITextInput, VUITextInput_VESK);

void VUITextInput::Bind(LuaBinding<VUITextInput>& bind) {
    bind.Callback("onSubmit", &VUITextInput::_pfnOnSubmit);
    bind.Write("activeTextColor", [](VUITextInput& self, std::optional<Color> color) {
        if (self.CanTake(color)) {
            self._textInput->SetActiveTextColor(*color);
        }
    });
    bind.Write("cuesorColor", [](VUITextInput& self, std::optional<Color> color) {
        if (self.CanTake(color)) {
            self._textInput->cuesorColor = *color;
        }
    });
    bind.Through(&VUITextInput::_textInput).Write("inputType", WriteInputType);
    bind.Write("CheckStringInfo", WriteCheckStringInfo);
    // Scripts rely on this: it is the read that fills the field.
    bind.Read("setPlayerPrefs",
              [](VUITextInput& self) { self.SetText(Preferences::Get(kAccountKey)); });
    // Writing stores the name without touching the field. It uses the same key that the read of
    // setPlayerPrefs takes the name from.
    bind.Write("savePlayerPrefs",
               [](std::string_view name) { Preferences::Set(kAccountKey, name); });
}

void VUITextInput::FindParts() {
    VUITextInput_VESK::FindParts();
    if (_textInput) {
        _textInput->onSubmit.Add(*this, &VUITextInput::OnSubmit);
    }
}

// True means that there is both a colour and a field, so the callers use the two without tests of
// their own. Only a value that is no colour is warned about; a missing field drops the write
// silently.
bool VUITextInput::CanTake(const std::optional<Color>& color) const {
    if (!color) {
        Log::Warning("VUIWidget set size attribute parm table excepted.");
    }
    return color && _textInput;
}

void VUITextInput::OnSubmit() {
    // Passes the text that the field holds at this moment, whereas onChange gets it as typed.
    _pfnOnSubmit.Call(GetText());
}

} // namespace Vesk
