/*
 * Places items one after another from the grid's origin along the axis of the enclosing scroll
 * view, and with culling on switches off those outside the clip area. Reposition is the full pass:
 * it finds the panel and view, drops empty references, sets the places, derives the margins and
 * culls. A move of the clip then runs the cull alone. Adding or inserting computes a place for the
 * new item from its neighbour, while the margins wait for the next full pass.
 */
#include "ui/toolkit/lists/UIBetterGrid.h"

#include "platform/base/Clock.h"
#include "platform/base/Log.h"
#include "platform/scene/Declare.h"
#include "platform/widgets/core/UIPanel.h"
#include "platform/widgets/core/UIWidget.h"
#include "platform/widgets/events/UICamera.h"
#include "platform/widgets/scrolling/UIScrollView.h"

namespace Vesk {

namespace {

// Upper bound of the low margin, which is the shortest item's length when that is less.
constexpr float kWidestLowMargin = 20;

} // namespace

VESK_COMPONENT(UIBetterGrid, Component);

void UIBetterGrid::Describe(Fields<UIBetterGrid>& fields) {
    fields.Add("cullContent", &UIBetterGrid::cullContent);
    fields.Add("mChildren", &UIBetterGrid::mChildren);
    fields.Method("Reposition", &UIBetterGrid::Reposition);
    fields.Method("RemoveAt", &UIBetterGrid::RemoveAt);
    fields.Method("RemoveAll", &UIBetterGrid::RemoveAll);
    fields.Method("AutoScrollDown", &UIBetterGrid::AutoScrollDown);
}

void UIBetterGrid::OnCreate() {
    // Must come first, as it fills the mScroll and mPanel used below.
    Reposition();
    if (mScroll) {
        mPanel->clipMoved.Connect(*this, [this] { WrapContent(); });
        mScroll->SetRestrictWithinPanel(true);
    }
}

bool UIBetterGrid::CacheScrollView() {
    using enum UIScrollView::Movement;
    UIPanel* panel = UIPanel::Find(Owner());
    UIScrollView* view = panel ? panel->Owner().Get<UIScrollView>() : nullptr;
    if (!view || (view->GetMovement() != Horizontal && view->GetMovement() != Vertical)) {
        return false;
    }
    // Written only once the checks have passed, so a failed search keeps the earlier panel, view
    // and axis.
    mPanel = panel;
    mScroll = view;
    mHorizontal = view->GetMovement() == Horizontal;
    return true;
}

void UIBetterGrid::Reposition() {
    if (!CacheScrollView()) {
        return;
    }
    // The steps below dereference each entry, so empty references have to go first.
    std::erase(mChildren, Ref<SceneObject>());
    ResetChildPositions();
    CalcMargins();
    WrapContent();
}

// An item without a widget counts as 0 long, so the next one lands on the same place.
float UIBetterGrid::LengthOf(const SceneObject& item) const {
    const auto* widget = item.Get<UIWidget>();
    return widget ? widget->LocalSize()[mHorizontal ? 0 : 1] : 0;
}

// Vertical grids grow towards negative y: items 30 and 50 high stand at 0 and -30, and a third at
// -80.
Vector3 UIBetterGrid::StepOver(const SceneObject& item) const {
    return (mHorizontal ? Math::kRight : Math::kDown) * LengthOf(item);
}

void UIBetterGrid::ResetChildPositions() {
    Vector3 position{0};
    for (const Ref<SceneObject>& item : mChildren) {
        item->SetLocalPosition(position);
        position += StepOver(*item);
    }
}

// Lengths 30 and 50 give a low margin of 20 and a high one of 50; lengths 12 and 50 give 12 and
// 50. An empty grid gets 20 and 0.
void UIBetterGrid::CalcMargins() {
    _lowMargin = kWidestLowMargin;
    _highMargin = 0;
    for (const Ref<SceneObject>& item : mChildren) {
        _lowMargin = std::min(_lowMargin, LengthOf(*item));
        _highMargin = std::max(_highMargin, LengthOf(*item));
    }
}

void UIBetterGrid::WrapContent() {
    if (!cullContent || !mPanel) {
        return;
    }
    const int axis = mHorizontal ? 0 : 1;
    const UIEdges view = mPanel->EdgesIn(&Owner());
    const float low = view.Min()[axis] - _lowMargin;
    const float high = view.Max()[axis] + _highMargin;
    const float shift =
        mPanel->ClipOffset()[axis] - Owner().LocalPosition()[axis] - view.Center()[axis];

    // By index: activating an item may change the list.
    for (int i = 0; i < GetChildListCount(); ++i) {
        // An item under the pointer keeps its state, so scrolling does not switch it off in
        // mid-press.
        if (SceneObject* item = GetChild(i); item && !UICamera::IsPressed(*item)) {
            const float place = item->LocalPosition()[axis] + shift;
            item->SetActive(low < place && place < high);
        }
    }
}

void UIBetterGrid::AddChild(SceneObject& child, bool fresh) {
    child.SetParent(&Owner());
    // Read before the child joins the list, or the child would be taken for its own predecessor.
    // An empty grid asks for index -1 and gets null, which puts the child at the origin.
    const SceneObject* last = GetChild(GetChildListCount() - 1);
    const Vector3 place = last ? last->LocalPosition() + StepOver(*last) : Math::kZero;
    child.SetLocalPosition({place.x, place.y, 0});
    mChildren.emplace_back(&child);
    // Without fresh the caller has to run Reposition, since margins and culling still ignore the
    // new item.
    if (fresh) {
        Reposition();
    }
}

// One layout serves the whole batch. The argument must not be the grid's own list, which grows
// during the loop.
void UIBetterGrid::AddChildList(const Items& childs) {
    Log::Info("AddChildList begTime:{}", Clock::RealTime());
    for (const Ref<SceneObject>& child : childs) {
        AddChild(*child, false);
    }
    Reposition();
    Log::Info("AddChildList endTime:{}", Clock::RealTime());
}

void UIBetterGrid::InsertChild(SceneObject& child, int pos) {
    if (pos < 0 || pos > GetChildListCount()) {
        throw Error("a grid of {} items has no place {}", GetChildListCount(), pos);
    }
    const SceneObject* first = GetChild(0);
    // Steps back by the new child's own length: with the first item at y 0, a child 40 high goes
    // to y 40. The next Reposition lays all out in list order from the origin.
    const Vector3 place = first ? first->LocalPosition() - StepOver(child) : Math::kZero;
    mChildren.emplace(mChildren.begin() + pos, &child);
    child.SetParent(&Owner());
    child.SetLocalPosition({place.x, place.y, 0});
}

void UIBetterGrid::Remove(SceneObject* trans) {
    if (trans && std::erase(mChildren, trans) > 0) {
        trans->Destroy();
        Reposition();
    }
}

void UIBetterGrid::RemoveAll() {
    // The list is emptied before the first item is destroyed, so code that runs during the
    // destruction finds no items in the grid.
    for (const Ref<SceneObject>& item : std::exchange(mChildren, {})) {
        if (item) {
            item->Destroy();
        }
    }
    Reposition();
}

SceneObject* UIBetterGrid::GetChild(int index) const {
    return index >= 0 && index < GetChildListCount() ? mChildren[index].Get() : nullptr;
}

int UIBetterGrid::GetIndex(const SceneObject* trans) const {
    const auto found = std::find(mChildren.begin(), mChildren.end(), trans);
    return found != mChildren.end() ? static_cast<int>(found - mChildren.begin()) : -1;
}

void UIBetterGrid::DragToMakeVisible(int index, float strength) {
    if (SceneObject* item = GetChild(index); item && mScroll) {
        item->SetActive(true); // a culled item has no bounds
        mScroll->DragToMakeVisible(*item, strength);
    }
}

void UIBetterGrid::AutoScrollDown() {
    if (mScroll && Owner().IsActiveInTree()) {
        StartRoutine(updateAutoScroll());
    }
}

Routine UIBetterGrid::updateAutoScroll() {
    co_await EndOfFrame();
    // The view measures active items alone; its move culls the others again.
    for (int i = 0; cullContent && i < GetChildListCount(); ++i) {
        if (SceneObject* item = GetChild(i)) {
            item->SetActive(true);
        }
    }
    mScroll->SetContentPivot(UIPivot::BottomLeft);
    mScroll->ResetPosition();
    // Culls again without relying on the reset to have moved the clip.
    WrapContent();

    co_await EndOfFrame();
    mScroll->ResetPosition();
}

} // namespace Vesk
