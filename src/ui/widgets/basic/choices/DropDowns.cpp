/*
 * Gives scripts four components over the toolkit's pop-up list: two edit its entries, one reads
 * its current value, and one remembers the choice made in a list found by name in the scene. Those
 * that follow changes subscribe to the list's onChange when they find it, then forward or store
 * its value each time it fires. Without a list, edits do nothing.
 */
#include "ui/widgets/basic/choices/DropDowns.h"

#include "host/binding/LuaBinding.h"
#include "host/tables/Util.h"
#include "platform/scene/SceneGraph.h"
#include "platform/widgets/controls/UIPopupList.h"
#include "platform/widgets/text/UILabel.h"
#include "ui/widgets/basic/IfPresent.h"

#include <algorithm>

namespace Vesk {

VESK_LUA_COMPONENT(VUIPopupList, VUIWidget);

void VUIPopupList::Bind(LuaBinding<VUIPopupList>& bind) {
    bind.Method("GetCurValue", IfPresent<&VUIPopupList::pl, &UIPopupList::Value>());
}

void VUIPopupList::OnStart() {
    // The list is looked up at start and not in FindParts, so it is not set here any earlier.
    pl = Owner().Get<UIPopupList>();
    if (!pl) {
        Log::Info("VUIPopupList has no UIPopupList on its object {}",
                  Util::ParentObjectNames(Owner()));
    }
}

VESK_LUA_COMPONENT(VUIPopUpList2, VUIWidget);

void VUIPopUpList2::Bind(LuaBinding<VUIPopUpList2>& bind) {
    bind.Method("AddOption", &VUIPopUpList2::AddOption);
    bind.Method("DeleteOption", &VUIPopUpList2::DeleteOption);
    bind.Property("selected", &VUIPopUpList2::GetSelectdItme, &VUIPopUpList2::SetSelectedItem);
    bind.Write("onSelectedChanged", &VUIPopUpList2::_pfnSelectedChange);
    bind.ReleaseOnUnbind(&VUIPopUpList2::_pfnSelectedChange);
}

void VUIPopUpList2::AddOption(std::string_view option) {
    if (!_popuplist) {
        return;
    }
    // A reference to the list's own entries, so the change below needs no writing back. Adding the
    // same option twice leaves one entry and a log line.
    std::vector<std::string>& options = _popuplist->items;
    if (std::ranges::find(options, option) == options.end()) {
        options.emplace_back(option);
    } else {
        Log::Info("Option{}is already exist", option);
    }
}

void VUIPopUpList2::DeleteOption(std::string_view option) {
    if (!_popuplist) {
        return;
    }
    std::vector<std::string>& options = _popuplist->items;
    if (const auto found = std::ranges::find(options, option); found != options.end()) {
        // Removes the first match only, which is enough for entries from AddOption, as it adds no
        // duplicates. The current value is not set here.
        options.erase(found);
    } else {
        Log::Info("Option{}not exist", option);
    }
}

std::span<const std::string> VUIPopUpList2::GetOptions() const {
    // The span views the list's own entries and copies nothing, so adding or deleting an option
    // can leave an earlier span dangling.
    return _popuplist ? _popuplist->items : std::span<const std::string>();
}

std::optional<std::string_view> VUIPopUpList2::GetSelectdItme() const {
    // No value means that there is no list, which differs from a list whose value is an empty
    // text.
    return _popuplist ? std::optional<std::string_view>(_popuplist->Value()) : std::nullopt;
}

void VUIPopUpList2::SetSelectedItem(std::string_view item) {
    if (_popuplist) {
        _popuplist->SetValue(item);
    }
}

void VUIPopUpList2::FindParts() {
    VUIWidget::FindParts();
    _popuplist = Owner().Get<UIPopupList>();
    if (_popuplist) {
        _popuplist->onChange.Add(*this, &VUIPopUpList2::OnSelectedChange);
    }
}

void VUIPopUpList2::OnSelectedChange() {
    // The list needs no test, since this is subscribed only after it was found.
    Log::Info("Seleciton{}", _popuplist->Value());
    _pfnSelectedChange.Call(_popuplist->Value());
}

VESK_LUA_COMPONENT(Popup, VUIWidget);

void Popup::Describe(Fields<Popup>& fields) {
    fields.Add("Titlelabel", &Popup::Titlelabel);
}

void Popup::Bind(LuaBinding<Popup>& bind) {
    constexpr auto kTitle = &Popup::Titlelabel;
    bind.Method("AddItem", &Popup::AddItem);
    bind.Method("RemoveAll", &Popup::RemoveAll);
    // SetValue and SetTitle both write the title label and GetValue reads it back. None of them
    // touches what is selected in the list.
    bind.Method("SetValue", IfPresent<kTitle, &UILabel::SetText>());
    bind.Method("SetTitle", IfPresent<kTitle, &UILabel::SetText>());
    bind.Method("GetValue", IfPresent<kTitle, &UILabel::Text>());
    bind.Callback("OnSelectChange", &Popup::_pfnOnSelectChange);
}

void Popup::AddItem(std::string_view text) {
    if (popup1) {
        // Unlike AddOption above, this does not look for an equal entry, so the same text can be
        // added twice.
        popup1->items.emplace_back(text);
    }
}

void Popup::RemoveAll() {
    if (popup1) {
        popup1->items.clear();
    }
}

void Popup::FindParts() {
    VUIWidget::FindParts();
    popup1 = Owner().Get<UIPopupList>();
    if (popup1) {
        popup1->onChange.Add(*this, &Popup::OnSelectChange);
    }
}

void Popup::OnSelectChange() {
    _pfnOnSelectChange.Call(popup1->Value());
}

VESK_LUA_COMPONENT(PopupLine, VUIWidget);

void PopupLine::Bind(LuaBinding<PopupLine>& bind) {
    // Gives what the last change stored and does not ask the list, so a choice made before OnStart
    // subscribed is not reported.
    bind.Method("GetPVPL", [](PopupLine& self) { return self.PVPL; });
}

void PopupLine::OnStart() {
    // The object must be in the scene by now: the search is not repeated, and without it no change
    // is heard.
    const SceneObject* line = SceneGraph::Find("mcline");
    Line1 = line != nullptr ? line->Get<UIPopupList>() : nullptr;
    if (Line1) {
        Line1->onChange.Add(*this, &PopupLine::OnLineChange);
    }
}

void PopupLine::OnLineChange() {
    PVPL = Line1->Value();
    Log::Info("{}", *PVPL);
}

} // namespace Vesk
