#pragma once

#include "ui/framework/VUIWidget.h"

#include <optional>

namespace Vesk {

class UILabel;
class UIPopupList;

// A drop-down list whose choice scripts can read once it has started.
class VUIPopupList : public VUIWidget {
public:
    static void Bind(LuaBinding<VUIPopupList>& bind);

protected:
    void OnStart() override;

private:
    Ref<UIPopupList> pl;
};

// A drop-down list of distinct options, which scripts add, delete and select.
class VUIPopUpList2 : public VUIWidget {
public:
    static void Bind(LuaBinding<VUIPopUpList2>& bind);

    void AddOption(std::string_view option);
    void DeleteOption(std::string_view option);
    // Without a toolkit list there are none, and nothing can be selected.
    std::span<const std::string> GetOptions() const;
    std::optional<std::string_view> GetSelectdItme() const;
    void SetSelectedItem(std::string_view item);

protected:
    void FindParts() override;

private:
    void OnSelectedChange();

    Ref<UIPopupList> _popuplist;
    LuaCallback _pfnSelectedChange;
};

// A drop-down list with a title. What scripts know as its value is the title, not the choice.
class Popup : public VUIWidget {
public:
    static void Describe(Fields<Popup>& fields);
    static void Bind(LuaBinding<Popup>& bind);

    void AddItem(std::string_view text);
    void RemoveAll();

protected:
    void FindParts() override;

private:
    void OnSelectChange();

    Ref<UILabel> Titlelabel;
    Ref<UIPopupList> popup1;
    LuaCallback _pfnOnSelectChange;
};

// Remembers the last choice of the drop-down list on the object named "mcline".
class PopupLine : public VUIWidget {
public:
    static void Bind(LuaBinding<PopupLine>& bind);

protected:
    void OnStart() override;

private:
    void OnLineChange();

    Ref<UIPopupList> Line1;
    std::optional<std::string> PVPL;
};

} // namespace Vesk
