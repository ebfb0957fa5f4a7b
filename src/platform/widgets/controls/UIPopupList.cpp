/*
 * Shows a chosen item and, on a click, a menu built afresh to choose another. Open copies the
 * items into _rows, builds widgets for them under a new child object and places it by the button;
 * pointer and key events then go to HighlightRow and Choose. Choose closes the menu before
 * SetValue, which updates the label and raises onChange. Losing the selection closes the menu as
 * well, and key navigation on the same object is paused while it is open.
 */
#include "platform/widgets/controls/UIPopupList.h"

#include "platform/base/Clock.h"
#include "platform/input/Key.h"
#include "platform/render/Camera.h"
#include "platform/scene/Declare.h"
#include "platform/widgets/controls/UIKeyNavigation.h"
#include "platform/widgets/core/UIPanel.h"
#include "platform/widgets/core/UIRoot.h"
#include "platform/widgets/core/UITools.h"
#include "platform/widgets/events/UICamera.h"
#include "platform/widgets/events/UIEventListener.h"
#include "platform/widgets/sprites/UISprite.h"
#include "platform/widgets/text/UIFont.h"
#include "platform/widgets/text/UILabel.h"
#include "platform/widgets/textcontrols/Localization.h"

#include <algorithm>

namespace Vesk {

VESK_COMPONENT(UIPopupList, UIWidgetContainer);

namespace {

// Between the menu's edge and its rows.
constexpr float kMargin = 6;

// Order within the menu's own panel: background, highlight, then rows and their labels.
enum Depth { kBackgroundDepth, kHighlightDepth, kRowDepth };

// With the pivot at the top left, rows are laid out downwards with falling y. Sizes round up, so a
// width of 20.2 becomes 21.
void Place(UIWidget& widget, Vector2 topLeft, Vector2 size) {
    widget.SetRawPivot(UIPivot::TopLeft);
    widget.Owner().SetLocalPosition({topLeft, 0});
    widget.SetSize(Math::CeilToInt(size.x), Math::CeilToInt(size.y));
}

bool IsInLowerHalfOfView(const SceneObject& object) {
    const UICamera* events = UICamera::FindForLayer(object.Layer());
    return events && events->GetCamera()->WorldToViewportPoint(object.Position()).y < 0.5f;
}

} // namespace

void UIPopupList::Describe(Fields<UIPopupList>& fields) {
    fields.Add("items", &UIPopupList::items);
    fields.Add("value", &UIPopupList::_value);
    fields.Add("textLabel", &UIPopupList::_textLabel);
    fields.Add("atlas", &UIPopupList::_atlas);
    fields.Add("backgroundSprite", &UIPopupList::_backgroundSprite);
    fields.Add("highlightSprite", &UIPopupList::_highlightSprite);
    fields.Add("font", &UIPopupList::_font);
    fields.Add("fontSize", &UIPopupList::_fontSize);
    fields.Add("textColor", &UIPopupList::_textColor);
    fields.Add("highlightColor", &UIPopupList::_highlightColor);
    fields.Add("padding", &UIPopupList::_padding);
    fields.Add("position", &UIPopupList::_position);
    fields.Add("isLocalized", &UIPopupList::_isLocalized);
    fields.Add("onChange", &UIPopupList::onChange);
    fields.Method("SetValue", &UIPopupList::SetValue);
}

void UIPopupList::OnStart() {
    // The first item becomes the value without raising onChange.
    if (_value.empty() && !items.empty()) {
        _value = items.front();
    }
    ShowValue();
    // _value holds the untranslated item, so a new language only needs the label refreshed.
    Localization::LanguageChanged().Connect(*this, [this] { ShowValue(); });
}

// The value is stored before onChange is raised, so handlers already see it. It is not checked
// against the items, and an equal one does nothing.
void UIPopupList::SetValue(std::string_view value) {
    if (value != _value) {
        _value = value;
        ShowValue();
        Raise(onChange, _value);
    }
}

std::string UIPopupList::Shown(const std::string& item) const {
    return _isLocalized ? Localization::Get(item) : item;
}

void UIPopupList::ShowValue() {
    if (_textLabel && !_value.empty()) {
        _textLabel->SetText(Shown(_value));
    }
}

void UIPopupList::OnClick() {
    if (IsOpen()) {
        Close();
    } else {
        Open();
    }
}

void UIPopupList::OnSelect(bool isSelected) {
    if (!isSelected) {
        Close();
    }
}

void UIPopupList::OnKey(Key key) {
    // The Return that has just opened the menu does not choose from it too.
    if (!IsOpen() || Clock::Frame() == _openedFrame) {
        return;
    }
    // The highlight stops at both ends: of 3 rows, Down on row 2 stays there. The test for 0 also
    // keeps the unsigned index from wrapping around.
    if (key == Key::Up && _highlightedRow > 0) {
        HighlightRow(_highlightedRow - 1);
    } else if (key == Key::Down && _highlightedRow + 1 < _rows.size()) {
        HighlightRow(_highlightedRow + 1);
    } else if (key == Key::Return) {
        Choose(_highlightedRow);
    } else if (key == Key::Escape) {
        Close();
    }
}

// Navigation resumes only after the events of the frame in which the menu closed.
void UIPopupList::OnFrame() {
    if (_pausedNavigation && !IsOpen()) {
        std::exchange(_pausedNavigation, nullptr)->SetEnabled(true);
    }
}

void UIPopupList::Open() {
    if (IsOpen() || !IsRunning() || items.empty()) {
        return;
    }
    // Taking the selection lets OnSelect close the menu once it goes elsewhere.
    UICamera::SetSelectedObject(&Owner());
    // The arrow keys would otherwise also move the highlight off the button. Navigation that was
    // already disabled is not remembered, so OnFrame will not enable it.
    if (auto* navigation = Owner().Get<UIKeyNavigation>(); navigation && navigation->IsEnabled()) {
        navigation->SetEnabled(false);
        _pausedNavigation = navigation;
    }
    _openedFrame = Clock::Frame();
    // A copy, so that row numbers stay right if items changes while the menu is open.
    _rows = items;
    _menu = &UITools::AddChild(&Owner(), "Drop-down List");
    const Bounds button = UITools::RelativeBounds(Owner(), Owner());
    const int depth = UIPanel::NextUnusedDepth();
    _menu->Add<UIPanel>().SetDepth(depth);

    const Vector2 rowSize = AddRows(button.Size().x - 2 * kMargin);
    const Vector2 size = rowSize * Vector2(1, _rows.size()) + 2 * kMargin;
    _rowHeight = rowSize.y;
    UISprite& background = UITools::AddSprite(_menu.Get(), _atlas, _backgroundSprite);
    background.SetDepth(kBackgroundDepth);
    Place(background, {0, 0}, size);
    UITools::AddWidgetCollider(background.Owner());
    _highlight = &UITools::AddSprite(_menu.Get(), _atlas, _highlightSprite);
    _highlight->SetDepth(kHighlightDepth);
    _highlight->SetColor(_highlightColor);
    Place(*_highlight, {0, 0}, rowSize);

    const auto chosen = std::ranges::find(_rows, _value);
    // HighlightRow uses _rowHeight and _highlight, so both are set by now. A value not among the
    // rows starts at row 0.
    HighlightRow(chosen != _rows.end() ? chosen - _rows.begin() : 0);
    PlaceMenu(button, size.y);
}

// All labels are made before any row is placed, since each row gets the size of the largest. With
// a least width of 188, padding 4 and labels of 100x20 and 200x24, rows are 208x32; row 1 starts
// at y -38 and its label lies at (10, -42).
Vector2 UIPopupList::AddRows(float leastWidth) {
    std::vector<UILabel*> labels;
    Vector2 size(leastWidth, 0);
    for (const std::string& item : _rows) {
        labels.push_back(&AddLabel(item));
        size = glm::max(size, labels.back()->LocalSize() + 2.0f * _padding);
    }
    for (std::size_t row = 0; row < labels.size(); ++row) {
        const Vector2 topLeft(kMargin, -kMargin - static_cast<float>(row) * size.y);
        labels[row]->Owner().SetLocalPosition({topLeft + Vector2(_padding.x, -_padding.y), 0});

        auto& area = UITools::AddChild(_menu.Get(), "Row").Add<UIWidget>();
        area.SetDepth(kRowDepth);
        Place(area, topLeft, size);
        UITools::AddWidgetCollider(area.Owner());
        auto& listener = UIEventListener::On(area.Owner());
        listener.onHover.Set(*this, [this, row](SceneObject&, bool) { HighlightRow(row); });
        listener.onPress.Set(*this, [this, row](SceneObject&, bool) { Choose(row); });
    }
    return size;
}

UILabel& UIPopupList::AddLabel(const std::string& item) {
    auto& label = UITools::AddChild(_menu.Get(), "Label").Add<UILabel>();
    label.SetDepth(kRowDepth);
    label.SetRawPivot(UIPivot::TopLeft);
    label.SetOverflow(UILabel::Overflow::ResizeFreely);
    label.SetFont(_font || !_textLabel ? _font : _textLabel->Font());
    label.SetFontSize(_fontSize);
    label.SetColor(_textColor);
    label.SetText(Shown(item));
    return label;
}

void UIPopupList::PlaceMenu(const Bounds& button, float height) {
    const bool above = _position == Position::Above ||
                       (_position == Position::Auto && IsInLowerHalfOfView(Owner()));
    // The menu hangs down from its origin, so above the button it is raised by its height: for a
    // button from y -20 to 20 and a height of 76, it goes to 96, or to -20 below. These are the
    // button's coordinates, so this precedes the change of parent.
    _menu->SetLocalPosition({button.Min().x, above ? button.Max().y + height : button.Min().y, 0});
    // Straight under the root, no panel above the button clips it.
    if (const auto* root = Owner().GetInParents<UIRoot>()) {
        _menu->SetParent(&root->Owner());
    }
}

void UIPopupList::HighlightRow(std::size_t row) {
    _highlightedRow = row;
    if (_highlight) {
        const float top = -kMargin - static_cast<float>(row) * _rowHeight;
        _highlight->Owner().SetLocalPosition({kMargin, top, 0});
    }
}

void UIPopupList::Choose(std::size_t row) {
    // A copy, which stays intact if a handler reopens the menu and refills _rows.
    const std::string item = _rows.at(row);
    Close();
    UICamera::SetSelectedObject(&Owner());
    SetValue(item);
}

void UIPopupList::Close() {
    // Cleared first, so a Close called during the destruction finds nothing to do.
    if (const auto menu = std::exchange(_menu, nullptr)) {
        menu->DestroyNow();
    }
}

} // namespace Vesk
