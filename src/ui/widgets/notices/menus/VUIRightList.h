#pragma once

#include "platform/math/Color.h"
#include "platform/render/text/DynamicFont.h"
#include "platform/widgets/events/EventList.h"
#include "ui/framework/VUIWidget.h"

#include <functional>
#include <map>

namespace Vesk {

class UIAtlas;
class UILabel;
class UISprite;
struct UIMargins;

// One right-click menu: a column of texts on its own sprite. It is filled, built once, and
// destroyed when it closes. Items can be greyed out, or open a sub-list beside them.
class VUIRightList : public VUIWidget {
public:
    // Auto opens upwards in the lower half of the screen.
    enum class Position { Auto, Above, Below };
    using LegacyEvent = std::function<void(const std::string& item)>;

    static void Describe(Fields<VUIRightList>& fields);
    static void Bind(LuaBinding<VUIRightList>& bind);

    // A new, bound and empty list with no skin.
    static VUIRightList& Create(VUIWidget& parent);
    // The choice that is being announced, as it is shown; empty at any other time.
    static std::string CurrentText();

    // None, with a warning, when the item has one.
    VUIRightList* AddSubList(std::string_view text);

    void SetDefBk();
    // An atlas or font that does not load changes nothing.
    void SetBkAtlas(std::string_view name);
    void SetBkSprite(std::string_view bk, std::string_view hight);
    void SetLbFont(std::string_view name);

    // The chosen item. Setting it announces the choice, as a press on the item does.
    const std::string& Value() const { return mSelectedItem; }
    void SetValue(std::string_view item);

    // Builds it, unless it is built or has no atlas or no items.
    void OnRightShow();
    void Close();

    void OnSelect(bool isSelected) override;
    void OnKey(Key key) override;

    // Also raised for a choice in a sub-list.
    EventList onChange;
    // Hears of this list's own choices, before onChange does.
    LegacyEvent onSelectionChange;

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnStart() override;

private:
    std::string Shown(const std::string& item) const;
    bool IsDisabled(const std::string& item) const;
    float RowHeight() const { return static_cast<float>(fontSize) + padding.y; }
    UIMargins HighlightBorder() const;
    bool HandlesEvents() const;
    void SetHandlesEvents(bool handle);

    void BuildBackground(UISprite& background, int depth);
    bool AddHighlight();
    // Returns the width of the widest.
    float AddLabels();
    UILabel& AddLabel(const std::string& item);
    void FitTo(float width);
    bool OpensAbove() const;

    void Highlight(UILabel& label);
    void OnItemHover(UILabel& label);
    void OnItemPress(UILabel& label, const std::string& item);
    void OpenBeside(VUIRightList& subList, UILabel& label);
    void OnSubChange();
    void TriggerCallbacks();

    inline static VUIRightList* current = nullptr;

    std::shared_ptr<UIAtlas> atlas;
    std::shared_ptr<DynamicFont> trueTypeFont;
    int fontSize = 12;
    FontStyle fontStyle = FontStyle::Normal;
    std::string backgroundSprite;
    std::string highlightSprite;
    Position position = Position::Auto;
    std::vector<std::string> items;
    std::vector<std::string> disItems;
    // The margin at the sides, and the gap round each item.
    Vector2 padding{8, 8};
    // Of the items that can be chosen.
    Color hightColor = Color::kWhite;
    Color grayColor{0.5f, 0.5f, 0.5f, 1};
    Color backgroundColor = Color::kWhite;
    Color highlightColor{200 / 255.0f, 200 / 255.0f, 200 / 255.0f, 1};
    bool isLocalized = false;
    // Gets the choice as a message when nobody listens to onChange.
    Ref<SceneObject> eventReceiver;
    std::string functionName = "OnSelectionChange";

    // It has been built.
    bool isEnable = false;
    std::string mSelectedItem;
    std::map<std::string, Ref<VUIRightList>, std::less<>> mSubList;
    Ref<VUIRightList> mSub;
    std::vector<Ref<UILabel>> mLabelList;
    Ref<UISprite> mHighlight;
    Ref<UILabel> mHighlightedLabel;
};

VESK_ENUM_NAMES(VUIRightList::Position, Auto, Above, Below)

} // namespace Vesk
