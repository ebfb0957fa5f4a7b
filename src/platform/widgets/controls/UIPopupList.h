#pragma once

#include "platform/base/EnumNames.h"
#include "platform/math/Bounds.h"
#include "platform/widgets/core/UIWidgetContainer.h"
#include "platform/widgets/events/EventList.h"
#include "platform/widgets/events/PointerListener.h"

namespace Vesk {

class UIAtlas;
class UIFont;
class UILabel;
class UISprite;

// A drop-down list: a click opens a menu of its items, for as long as its object stays selected.
class UIPopupList : public UIWidgetContainer,
                    public PointerListener,
                    public EventSender<UIPopupList> {
public:
    // Auto opens towards the middle of the screen.
    enum class Position { Auto, Above, Below };

    static void Describe(Fields<UIPopupList>& fields);

    // It need not be one of the items. An empty one becomes the first item at the start.
    const std::string& Value() const { return _value; }
    void SetValue(std::string_view value);

    bool IsOpen() const { return !!_menu; }
    void Open();
    void Close();

    // An open menu keeps the items that it opened with.
    std::vector<std::string> items;
    EventList onChange;

    void OnClick() override;
    void OnSelect(bool isSelected) override;
    void OnKey(Key key) override;

protected:
    void OnStart() override;
    void OnDisable() override { Close(); }
    void OnFrame() override;

private:
    std::string Shown(const std::string& item) const;
    void ShowValue();
    Vector2 AddRows(float leastWidth);
    UILabel& AddLabel(const std::string& item);
    void PlaceMenu(const Bounds& button, float height);
    void HighlightRow(std::size_t row);
    void Choose(std::size_t row);

    std::string _value;
    Ref<UILabel> _textLabel;
    std::shared_ptr<UIAtlas> _atlas;
    std::string _backgroundSprite;
    std::string _highlightSprite;
    std::shared_ptr<UIFont> _font;
    int _fontSize = 20;
    Color _textColor = Color::kWhite;
    Color _highlightColor{1, 1, 1, 0.3f};
    Vector2 _padding{12, 6};
    Position _position = Position::Auto;
    bool _isLocalized = false;

    Ref<SceneObject> _menu;
    Ref<UISprite> _highlight;
    std::vector<std::string> _rows;
    std::size_t _highlightedRow = 0;
    float _rowHeight = 0;
    std::int64_t _openedFrame = -1;
    Ref<Component> _pausedNavigation;
};

VESK_ENUM_NAMES(UIPopupList::Position, Auto, Above, Below)

} // namespace Vesk
