/*
 * Builds a pop-up list of labels on a background sprite, keeps one row highlighted and announces
 * the item that is pressed. Items, atlas, font and sprites must be set before OnRightShow, which
 * builds the rows from them once. Hovering moves the highlight and opens a row's sub-list;
 * pressing a row without one goes through SetValue to TriggerCallbacks and then to Close. While a
 * list announces its value, `current` names it, and CurrentText depends on that.
 */
#include "ui/widgets/notices/menus/VUIRightList.h"

#include "host/binding/LuaBinding.h"
#include "platform/input/Key.h"
#include "platform/physics/colliders/BoxCollider.h"
#include "platform/render/Camera.h"
#include "platform/widgets/controls/UIKeyNavigation.h"
#include "platform/widgets/core/UIPanel.h"
#include "platform/widgets/core/UITools.h"
#include "platform/widgets/events/UICamera.h"
#include "platform/widgets/events/UIEventListener.h"
#include "platform/widgets/sprites/UIAtlas.h"
#include "platform/widgets/sprites/UISprite.h"
#include "platform/widgets/text/UIFont.h"
#include "platform/widgets/text/UILabel.h"
#include "platform/widgets/textcontrols/Localization.h"
#include "platform/widgets/tweens/ValueTweens.h"
#include "ui/framework/VUIManager.h"

namespace Vesk {
namespace {

constexpr float kSideBorder = 2;
// Added to the printed width of an item.
constexpr float kTextSlack = 2;
constexpr Vector2 kOutline{0.4f, 0.4f};

} // namespace

VESK_LUA_COMPONENT(VUIRightList, VUIWidget);

void VUIRightList::Describe(Fields<VUIRightList>& fields) {
    fields.Add("atlas", &VUIRightList::atlas);
    fields.Add("trueTypeFont", &VUIRightList::trueTypeFont);
    fields.Add("fontSize", &VUIRightList::fontSize);
    fields.Add("fontStyle", &VUIRightList::fontStyle);
    fields.Add("backgroundSprite", &VUIRightList::backgroundSprite);
    fields.Add("highlightSprite", &VUIRightList::highlightSprite);
    fields.Add("position", &VUIRightList::position);
    fields.Add("items", &VUIRightList::items);
    fields.Add("disItems", &VUIRightList::disItems);
    fields.Add("padding", &VUIRightList::padding);
    fields.Add("hightColor", &VUIRightList::hightColor);
    fields.Add("grayColor", &VUIRightList::grayColor);
    fields.Add("backgroundColor", &VUIRightList::backgroundColor);
    fields.Add("highlightColor", &VUIRightList::highlightColor);
    fields.Add("isLocalized", &VUIRightList::isLocalized);
    fields.Add("onChange", &VUIRightList::onChange);
    fields.Add("selectedItem", &VUIRightList::mSelectedItem);
    fields.Add("eventReceiver", &VUIRightList::eventReceiver);
    fields.Add("functionName", &VUIRightList::functionName);
    fields.Method("OnRightShow", &VUIRightList::OnRightShow);
    fields.Method("SetValue", &VUIRightList::SetValue);
    fields.Method("Close", &VUIRightList::Close);
}

void VUIRightList::Bind(LuaBinding<VUIRightList>& bind) {
    bind.Method("AddItem",
                [](VUIRightList& self, std::string_view text) { self.items.emplace_back(text); });
    bind.Method("AddSubList", &VUIRightList::AddSubList);
    bind.Method("SetBkAtlas", &VUIRightList::SetBkAtlas);
    bind.Method("SetBkSprite", &VUIRightList::SetBkSprite);
    bind.Method("SetLbFont", &VUIRightList::SetLbFont);
    bind.Method("SetLbSize", [](VUIRightList& self, int size) { self.fontSize = size; });
    // Rows tall enough for a finger need more than the default space, and no template makes lists.
    bind.Method("SetPadding", [](VUIRightList& self, float x, float y) { self.padding = {x, y}; });
    bind.Method("SetDisableItem", [](VUIRightList& self, std::string_view text) {
        self.disItems.emplace_back(text);
    });
}

VUIRightList& VUIRightList::Create(VUIWidget& parent) {
    SceneObject& object = UITools::AddChild(&parent.Owner(), "RightList");
    // OnRightShow requires the object's widget to be a sprite, as it becomes the background.
    object.Add<UISprite>().SetRawPivot(UIPivot::Top);
    auto& list = object.Add<VUIRightList>();
    list.ConstructUI(parent.PanelRoot());
    return list;
}

// Empty unless a list is announcing its value at the time. The text is translated if that list is
// localized.
std::string VUIRightList::CurrentText() {
    return current != nullptr ? current->Shown(current->Value()) : "";
}

// The key is later compared with a label's displayed text, so for a localized list it has to be
// the translated one. A second list for the same text is refused with null, and the first stays.
// The new list has no rows until it is first opened.
VUIRightList* VUIRightList::AddSubList(std::string_view text) {
    if (mSubList.contains(text)) {
        Log::Warning("VUIRightList has a sub-list for \"{}\" already", text);
        return nullptr;
    }
    const Ref<VUIRightList> subList = &Create(*this);
    mSubList.emplace(text, subList);
    subList->onChange.Add(*this, &VUIRightList::OnSubChange);
    subList->SetDefBk();
    return subList.Get();
}

void VUIRightList::SetDefBk() {
    SetBkAtlas("Base/Atlas/UITongYongX");
    SetBkSprite("renwu_di_2", "tsd_39_gnq");
    SetLbFont("Base/Font/DefaultFont");
}

void VUIRightList::SetBkAtlas(std::string_view name) {
    auto loaded = name.empty() ? nullptr : VUIManager::LoadAtlas(name);
    // An empty name clears the atlas, after which OnRightShow builds nothing. A failed load keeps
    // the former atlas.
    if (loaded || name.empty()) {
        atlas = std::move(loaded);
    } else {
        Log::Warning("Load atlas failed 2 {}", name);
    }
}

void VUIRightList::SetBkSprite(std::string_view bk, std::string_view hight) {
    backgroundSprite = bk;
    highlightSprite = hight;
}

void VUIRightList::SetLbFont(std::string_view name) {
    if (const auto font = VUIManager::LoadFont(name)) {
        trueTypeFont = font->GetDynamicFont();
    } else {
        Log::Error("VUIRightLIst can't found name:{}", name);
    }
}

void VUIRightList::SetValue(std::string_view item) {
    mSelectedItem = item;
    TriggerCallbacks();
}

void VUIRightList::OnRightShow() {
    const UIPanel* panel = UIPanel::Find(Owner());
    // A list that is already built is left alone, so OpenBeside can call this on every opening.
    if (!atlas || items.empty() || isEnable || panel == nullptr) {
        return;
    }
    SetHandlesEvents(true);
    // Measured before BuildBackground moves the object to its parent's origin and the labels
    // change its extent.
    const Bounds bounds = UITools::RelativeBounds(Require(Owner().Parent()), Owner());
    BuildBackground(Require(Cast<UISprite>(Widget())), UITools::NextDepth(panel->Owner()));
    // Leaves before isEnable is set, so a later call builds again.
    if (!AddHighlight()) {
        return;
    }
    // The list is never narrower than its object was. With bounds 200 wide and a horizontal
    // padding of 4, the rows get at least 188, and FitTo adds the 12 back.
    FitTo(std::max(AddLabels(), bounds.Size().x - 2 * (kSideBorder + padding.x)));
    if (OpensAbove()) {
        // The list hangs down from its top, so its top goes one list height above the old upper
        // edge. The height is known only after FitTo.
        const float top = bounds.Max().y + static_cast<float>(GetHeight());
        Owner().SetLocalPosition({0, top, bounds.Min().z});
    }
    isEnable = true;
}

void VUIRightList::Close() {
    mLabelList.clear();
    // Gives the keys back to the navigation, which sits on the object and so has to be reached
    // before that is destroyed.
    SetHandlesEvents(false);
    Owner().Destroy();
    mHighlight = nullptr;
}

void VUIRightList::OnSelect(bool isSelected) {
    // Selecting anything else closes the list, which is why OnItemPress takes care of the
    // selection.
    if (!isSelected) {
        Close();
    }
    VUIWidget::OnSelect(isSelected);
}

// The keys only move the highlight.
void VUIRightList::OnKey(Key key) {
    if (!IsRunning() || !HandlesEvents()) {
        return;
    }
    if (key == Key::Escape) {
        Close();
        return;
    }
    const auto found = std::ranges::find(mLabelList, mHighlightedLabel);
    // Without a highlighted row the first one counts as current, so Down goes to the second. The
    // ends do not wrap around.
    const std::ptrdiff_t row = found != mLabelList.end() ? found - mLabelList.begin() : 0;
    const std::ptrdiff_t next = row + (key == Key::Down ? 1 : 0) - (key == Key::Up ? 1 : 0);
    if (next != row && next >= 0 && next < std::ssize(mLabelList)) {
        Highlight(*mLabelList[static_cast<std::size_t>(next)]);
    }
}

void VUIRightList::OnCreate() {
    VUIWidget::OnCreate();
    Localization::LanguageChanged().Connect(*this, [this] {
        if (isLocalized) {
            TriggerCallbacks();
        }
    });
}

void VUIRightList::OnEnable() {
    // Listeners of onChange take precedence over the single receiver, which is then forgotten.
    if (onChange.HasLiveEntry()) {
        eventReceiver = nullptr;
        functionName.clear();
    }
}

void VUIRightList::OnStart() {
    // A preset selection is announced at the start, whereas the first item is selected silently as
    // a fallback.
    if (!mSelectedItem.empty()) {
        TriggerCallbacks();
    } else if (!items.empty()) {
        mSelectedItem = items.front();
    }
}

std::string VUIRightList::Shown(const std::string& item) const {
    return isLocalized ? Localization::Get(item) : item;
}

bool VUIRightList::IsDisabled(const std::string& item) const {
    return std::ranges::find(disItems, item) != disItems.end();
}

// Needs the sprite from AddHighlight, so it may be used only between that and Close.
UIMargins VUIRightList::HighlightBorder() const {
    return mHighlight->Border();
}

// The list takes the keys in place of a key navigation on its object.
bool VUIRightList::HandlesEvents() const {
    const auto* navigation = Owner().Get<UIKeyNavigation>();
    return navigation == nullptr || !navigation->IsEnabled();
}

void VUIRightList::SetHandlesEvents(bool handle) {
    // Without a navigation there is nothing to switch, and HandlesEvents is true in any case.
    if (auto* navigation = Owner().Get<UIKeyNavigation>()) {
        navigation->SetEnabled(!handle);
    }
}

void VUIRightList::BuildBackground(UISprite& background, int depth) {
    background.SetAtlas(atlas);
    background.SetSpriteName(backgroundSprite);
    background.SetRawPivot(UIPivot::Top);
    background.SetDepth(depth);
    background.SetColor(backgroundColor);
    background.SetType(ImageType::Sliced);
    Owner().SetLocalPosition(Vector3(0));
}

bool VUIRightList::AddHighlight() {
    if (atlas->FindSprite(highlightSprite) == nullptr) {
        Log::Error("VUIRightList OnRightShow Atals {0} Can't find Sprite:{1}", atlas->Name(),
                   highlightSprite);
        return false;
    }
    mHighlight = &UITools::AddSprite(&Owner(), atlas, highlightSprite);
    mHighlight->SetRawPivot(UIPivot::Top);
    mHighlight->SetColor(highlightColor);
    return true;
}

float VUIRightList::AddLabels() {
    mLabelList.clear();
    float width = 0;
    // Rows go downwards from the top. With a vertical padding of 4 and rows of 24 they stand at
    // -4, -28 and -52.
    float y = -padding.y;
    for (const std::string& item : items) {
        UILabel& label = AddLabel(item);
        label.Owner().SetLocalPosition({0, y, -1});
        // Without a selection the first row is highlighted. The list of labels is empty only for
        // that row, because a label is appended after this test. Among equal items the last match
        // keeps the highlight.
        if (item == mSelectedItem || (mLabelList.empty() && mSelectedItem.empty())) {
            Highlight(label);
        }
        mLabelList.emplace_back(&label);
        width = std::max(width, label.PrintedSize().x + kTextSlack);
        y -= RowHeight();
    }
    return width;
}

UILabel& VUIRightList::AddLabel(const std::string& item) {
    auto& label = UITools::AddWidget<UILabel>(&Owner(), "Label");
    label.SetRawPivot(UIPivot::Top);
    label.SetTrueTypeFont(trueTypeFont);
    label.SetFontSize(fontSize);
    label.SetFontStyle(fontStyle);
    label.SetEffectStyle(UILabel::Effect::Outline);
    label.SetEffectDistance(kOutline);
    label.SetColor(IsDisabled(item) ? grayColor : hightColor);
    label.SetOverflow(UILabel::Overflow::ResizeFreely);
    label.SetText(Shown(item));
    label.MakePixelPerfect();
    // A disabled item keeps its row, but its collider is off and so the pointer neither hovers nor
    // presses it.
    label.Owner().Add<BoxCollider>().SetEnabled(!IsDisabled(item));

    UIEventListener& listener = UIEventListener::On(label.Owner());
    listener.parameter = item;
    listener.onHover.Set(*this, [this](SceneObject& object, bool isOver) {
        if (isOver) {
            OnItemHover(Require(object.Get<UILabel>()));
        }
    });
    // The item is captured as a copy, because the label holds only the displayed text, which may
    // be a translation.
    listener.onPress.Set(*this, [this, item](SceneObject& object, bool isPressed) {
        if (isPressed) {
            OnItemPress(Require(object.Get<UILabel>()), item);
        }
    });
    return label;
}

void VUIRightList::FitTo(float width) {
    const auto textHeight = static_cast<float>(fontSize);
    for (const Ref<UILabel>& label : mLabelList) {
        BoxCollider& box = Require(label->Owner().Get<BoxCollider>());
        // A label's origin is its top edge, so the middle of the text lies half a text height
        // below it.
        box.SetCenter({0, -textHeight / 2, box.Center().z});
        box.SetSize({width, RowHeight(), 1});
    }
    // With a width of 188, a padding of 4 each way and three rows of 24, the list becomes 200 by
    // 76.
    SetSize(Math::RoundToInt(width + 2 * (kSideBorder + padding.x)),
            Math::RoundToInt(padding.y + static_cast<float>(items.size()) * RowHeight()));
    const UIMargins border = HighlightBorder();
    // The border lies outside the text: with a font size of 16 and a top border of 2 the highlight
    // is 20 high.
    mHighlight->SetSize(Math::RoundToInt(width + 2 * border.left),
                        Math::RoundToInt(textHeight + 2 * border.top));
}

bool VUIRightList::OpensAbove() const {
    const UICamera* events = UICamera::FindForLayer(Owner().Layer());
    // Automatic placing opens upwards in the lower half of the view, for example at a height of
    // 0.3. Without a camera for the layer it opens downwards.
    if (position == Position::Auto && events != nullptr) {
        return events->GetCamera()->WorldToViewportPoint(Owner().Position()).y < 0.5f;
    }
    return position == Position::Above;
}

void VUIRightList::Highlight(UILabel& label) {
    const auto* tween = label.Owner().Get<PositionTween>();
    // A label that is still being moved by a tween has no settled position to take over, so the
    // highlight stays where it was.
    if (!mHighlight || (tween != nullptr && tween->IsEnabled())) {
        return;
    }
    mHighlightedLabel = &label;
    // Raised by the top border, so that the frame starts above the text. Labels stand at a depth
    // of -1, which puts the highlight at 0, apart from them.
    const Vector3 offset(0, HighlightBorder().top, 1);
    mHighlight->Owner().SetLocalPosition(label.Owner().LocalPosition() + offset);
}

void VUIRightList::OnItemHover(UILabel& label) {
    // The sub-list opened before is hidden even if the row now hovered has none.
    if (mSub) {
        mSub->SetVisible(false);
    }
    Highlight(label);
    const auto found = mSubList.find(label.Text());
    if (found != mSubList.end() && found->second) {
        mSub = found->second;
        mSub->SetVisible(true);
        OpenBeside(*mSub, label);
    }
}

void VUIRightList::OnItemPress(UILabel& label, const std::string& item) {
    const auto found = mSubList.find(label.Text());
    if (found == mSubList.end()) {
        Highlight(label);
        // The value is announced before Close destroys the object, so listeners still find the
        // list whole.
        SetValue(item);
        Close();
        return;
    }
    // The press would otherwise select the label, and so close the whole menu.
    UICamera::SetSelectedObject(UICamera::SelectedObject());
    if (const Ref<VUIRightList> subList = found->second) {
        // A press hides a sub-list that is visible and built. One that is hidden or not built yet
        // is shown, and OpenBeside then builds it if needed.
        subList->SetVisible(!subList->Visible() || !subList->isEnable);
        OpenBeside(*subList, label);
    }
}

void VUIRightList::OpenBeside(VUIRightList& subList, UILabel& label) {
    // Comes first, because the width below is final only once the list is built and because
    // building sets a position that has to be replaced.
    subList.OnRightShow();
    subList.Owner().SetParent(&label.Owner(), Keep::LocalPose);
    // Both lists are centred on their origins, so half of each width brings their edges together:
    // 200 and 120 give 160.
    subList.Owner().SetLocalPosition(Vector3(subList.GetWidth() / 2 + GetWidth() / 2, 0, 0));
}

void VUIRightList::OnSubChange() {
    // Runs while the sub-list is announcing, so the text is that list's and not this one's. The
    // selection of this list stays unchanged.
    onChange.Raise(CurrentText());
}

void VUIRightList::TriggerCallbacks() {
    // A callback may set the value of the same list again. The new value is kept but not
    // announced, which would otherwise recurse without end.
    if (current == this) {
        return;
    }
    const ScopedValue announcing(current, this);
    // A copy, as the callback may replace itself.
    if (const LegacyEvent hear = onSelectionChange) {
        hear(mSelectedItem);
    }
    // Either the listeners or the receiver hear of it, not both; onSelectionChange has been called
    // before in either case. They get the item itself, not its translation.
    if (onChange.HasLiveEntry()) {
        onChange.Raise(mSelectedItem);
    } else if (eventReceiver && !functionName.empty()) {
        eventReceiver->Send(functionName, mSelectedItem);
    }
}

} // namespace Vesk
