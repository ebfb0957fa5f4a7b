/*
 * Offers two kinds of text list to scripts under the same names. BindList binds what both share,
 * and each class adds its own Add and paragraphHistory. FindParts caches the list component on the
 * widget's own object, and the shared members act on it through that reference.
 */
#include "ui/widgets/basic/textlists/TextLists.h"

#include "host/binding/LuaBinding.h"
#include "platform/widgets/controls/UIScrollBar.h"
#include "platform/widgets/sprites/UISprite.h"
#include "platform/widgets/textcontrols/UITextList.h"
#include "ui/toolkit/chat/UIEmoticonList.h"
#include "ui/widgets/basic/VUILabel.h"

namespace Vesk {
namespace {

template <typename List, typename Self>
void BindList(LuaBinding<Self>& bind, Ref<List> Self::*holder) {
    // What is bound through the holder acts on the list component and not on the widget, which is
    // why the functions below take a List.
    auto list = bind.Through(holder);
    list.Method("ClearInfo", &List::Clear);
    list.Read("lines", &List::GetLines);
    // The text is read from and written to the label directly, while the lines come from the list
    // itself.
    list.Read("text", [](List& self) { return std::string_view(Require(self.Label()).Text()); });
    list.Write("text",
               [](List& self, std::string_view text) { Require(self.Label()).SetText(text); });
    // The bar is optional: without a UIScrollBar a read gives no value and a write does nothing.
    list.Read("barValue", [](List& self) {
        const auto* bar = Cast<UIScrollBar>(self.ScrollBar());
        return bar != nullptr ? std::optional(bar->Value()) : std::nullopt;
    });
    list.Write("barValue", [](List& self, float value) {
        if (auto* bar = Cast<UIScrollBar>(self.ScrollBar())) {
            bar->SetValue(value);
        }
    });
}

void WarnIfMissing(const Component* list) {
    if (list == nullptr) {
        Log::Warning("not have ui text list script attach on it.");
    }
}

} // namespace

VESK_LUA_COMPONENT(VUITextList, VUIWidget);

void VUITextList::Bind(LuaBinding<VUITextList>& bind) {
    BindList(bind, &VUITextList::_txt);
    bind.Method("Add", &VUITextList::Add);
    bind.Through(&VUITextList::_txt)
        .Property("paragraphHistory", &UITextList::ParagraphHistory,
                  &UITextList::SetParagraphHistory);
}

// Needs the list component on the object. With clear, the earlier lines go before the new one is
// added.
void VUITextList::Add(std::string_view line, bool clear) {
    if (clear) {
        _txt->Clear();
    }
    _txt->Add(line);
}

void VUITextList::FindParts() {
    VUIWidget::FindParts();
    _txt = Owner().Get<UITextList>();
}

void VUITextList::OnCreate() {
    VUIWidget::OnCreate();
    WarnIfMissing(_txt.Get());
}

VESK_LUA_COMPONENT(VUIEmoticonList, VUIWidget);

void VUIEmoticonList::Bind(LuaBinding<VUIEmoticonList>& bind) {
    BindList(bind, &VUIEmoticonList::_txt);
    bind.Method("Add", &VUIEmoticonList::Lua_Add);
    bind.Through(&VUIEmoticonList::_txt)
        .Property("paragraphHistory", &UIEmoticonList::paragraphHistory);
}

void VUIEmoticonList::FindParts() {
    VUIWidget::FindParts();
    _txt = Owner().Get<UIEmoticonList>();
}

void VUIEmoticonList::OnCreate() {
    VUIWidget::OnCreate();
    WarnIfMissing(_txt.Get());
}

// Gives the widget of the line's label, and that of its special picture.
int VUIEmoticonList::Lua_Add(std::string_view line, bool clear, ILuaState& lua) {
    if (clear) {
        _txt->Clear();
    }
    // Either part can be null, as a line need not have a special picture.
    const auto [label, specialSp] = _txt->Add(line);
    // The number returned is that of the results for the script: none without a VUILabel on the
    // label's object, else the label's widget, and the picture's after it if there is one.
    auto* text = label != nullptr ? label->Owner().Get<VUILabel>() : nullptr;
    if (text == nullptr) {
        return 0;
    }
    text->RefLua();
    auto* special = specialSp != nullptr ? specialSp->Owner().Get<VUIWidget>() : nullptr;
    if (special == nullptr) {
        return lua.Push(text);
    }
    // The picture's widget is constructed under this widget's panel root before the script
    // receives it.
    special->ConstructUI(PanelRoot());
    return lua.Push(text, special);
}

} // namespace Vesk
