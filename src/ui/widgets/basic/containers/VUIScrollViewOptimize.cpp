/*
 * Shows a long list through a small pool of item copies. Lua_DataFlush stores the counts and Flush
 * rebuilds the pool; as the panel's clip moves, OnClipMove takes whole lines from one end of the
 * pool to the other, and Fill asks the script's FillData to show the new entries. The pool covers
 * dataShowLineCount lines starting at minIndex. FillData may itself flush, clear or destroy the
 * list, so _poolVersion reveals a replaced pool and _isFilling holds off scrolling meanwhile.
 */
#include "ui/widgets/basic/containers/VUIScrollViewOptimize.h"

#include "host/binding/LuaBinding.h"
#include "host/helpers/QuietCall.h"
#include "host/tables/Util.h"
#include "platform/base/ScopedValue.h"
#include "platform/widgets/core/UIPanel.h"
#include "platform/widgets/core/UITools.h"
#include "platform/widgets/layout/UIGrid.h"
#include "platform/widgets/scrolling/UIPanelSpring.h"
#include "platform/widgets/scrolling/UIScrollView.h"

#include <algorithm>

namespace Vesk {
namespace {

// Counts and offsets come from scripts. This bounds the items of a pool, and the lines that one
// move fills.
constexpr int kLargestPool = 10'000;
constexpr float kSpringStrength = 8;

} // namespace

VESK_COMPONENT(ScrollViewItemtBase, Component);
VESK_COMPONENT(ScrollViewArrow, Component);
VESK_LUA_COMPONENT(VUIScrollViewOptimize, VUIWidget);

void VUIScrollViewOptimize::Describe(Fields<VUIScrollViewOptimize>& fields) {
    fields.Add("item", &VUIScrollViewOptimize::item);
}

void VUIScrollViewOptimize::Bind(LuaBinding<VUIScrollViewOptimize>& bind) {
    bind.Method("DataFlushI", &VUIScrollViewOptimize::Lua_DataFlush);
    bind.Method("AppendDataI", &VUIScrollViewOptimize::AppendData);
    bind.Method("ClearI", &VUIScrollViewOptimize::OnClear);
}

// A function that the script keeps in the list's table, if it does.
template <typename... Args>
void VUIScrollViewOptimize::CallScript(std::string_view name, const Args&... args) {
    LuaCall::Method(*this, name).IfDefined().ReportTo(QuietCall::Warn).Run(args...);
}

void VUIScrollViewOptimize::DataInit(int count, int cacheNum) {
    dataCount = std::max(count, 0);
    cacheNumLine = std::max(cacheNum, 0);
    // Looks again, so a grid that was absent at creation can still be found now.
    FindParts();
    if (!RequireScrollView()) {
        SetEnabled(false);
    }
}

void VUIScrollViewOptimize::Flush() {
    if (!RequireScrollView() || !_grid) {
        return;
    }
    // Clip movement caused by the steps below must not recycle lines, because lastPos is not yet
    // set for the new layout.
    const ScopedValue filling(_isFilling, true);
    EmptyPool();
    // Must come before DataLineNum and FillPool, which divide by it; a grid without a limit counts
    // as one item per line.
    maxPerLine = std::max(_grid->MaxPerLine(), 1);
    const int visibleLines = VisibleLines();
    const int lines = visibleLines + std::min(cacheNumLine, DataLineNum() - visibleLines);
    // False means that a script emptied the pool or destroyed the list or its grid during the
    // fill, so the remaining steps no longer apply.
    if (!FillPool(lines)) {
        return;
    }
    WatchScrolling(visibleLines);
    _grid->Reposition();
    _scrollView->ResetPosition();
    _scrollView->UpdatePosition();
    // Taken last, since OnClipMove measures scrolling from this resting place and SpringBack
    // returns to it.
    lastPos = Owner().LocalPosition();
}

void VUIScrollViewOptimize::AppendData(int count) {
    // Only the count grows; no copy is made or filled here. The clamp ignores negative counts and
    // keeps the sum within int.
    dataCount += std::clamp(count, 0, std::numeric_limits<int>::max() - dataCount);
}

void VUIScrollViewOptimize::OnClear() {
    if (_scrollView && _grid) {
        EmptyPool();
    }
}

UIScrollView* VUIScrollViewOptimize::ScrollView() const {
    return _scrollView.Get();
}

UIGrid* VUIScrollViewOptimize::Grid() const {
    return _grid.Get();
}

void VUIScrollViewOptimize::UnrefLua() {
    // The flag keeps OnDestroy from being called again if the script's handler leads back here.
    if (!_isUnbinding) {
        const ScopedValue unbinding(_isUnbinding, true);
        Contain([this] { CallScript("OnDestroy"); });
    }
    VUIWidget::UnrefLua();
}

void VUIScrollViewOptimize::FindParts() {
    VUIWidget::FindParts();
    _scrollView = Owner().Get<UIScrollView>();
    if (!_grid) {
        // Below an inactive parent nothing is active in the tree, so an active-only search would
        // miss the grid.
        _grid = Owner().GetInTree<UIGrid>(Owner().IsActiveInTree() ? Search::ActiveOnly
                                                                   : Search::IncludeInactive);
    }
}

void VUIScrollViewOptimize::OnCreate() {
    VUIWidget::OnCreate();
    RequireScrollView();
    if (!_grid) {
        Log::Error("VUIScrollViewOptimize has no UIGrid in the children of {}",
                   Util::ParentObjectNames(Owner()));
    }
}

void VUIScrollViewOptimize::Lua_DataFlush(int count, int cacheNum, LuaObject* newItem) {
    // Without a new item the list keeps the one it has.
    if (newItem != nullptr) {
        item = &newItem->Owner();
    }
    DataInit(count, cacheNum);
    Flush();
}

bool VUIScrollViewOptimize::RequireScrollView() const {
    if (!_scrollView) {
        Log::Error("VUIScrollViewOptimize has no UIScrollView on its object {}",
                   Util::ParentObjectNames(Owner()));
    }
    return static_cast<bool>(_scrollView);
}

bool VUIScrollViewOptimize::IsHorizontal() const {
    return _scrollView->GetMovement() == UIScrollView::Movement::Horizontal;
}

float VUIScrollViewOptimize::LineSize() const {
    return IsHorizontal() ? _grid->CellWidth() : _grid->CellHeight();
}

int VUIScrollViewOptimize::DataLineNum() const {
    // Rounds up without first adding to dataCount, which could overflow: 10 entries at 3 per line
    // give 3 + 1 = 4 lines.
    return dataCount / maxPerLine + (dataCount % maxPerLine != 0 ? 1 : 0);
}

// None in a view that moves along both axes.
int VUIScrollViewOptimize::VisibleLines() const {
    if (_scrollView->GetMovement() > UIScrollView::Movement::Vertical) {
        return 0;
    }
    const Vector2 view = _scrollView->Panel().ViewSize();
    // Rounded to the nearest line: a view of 430 with lines of 100 gives 4, and the partly visible
    // fifth has to come from the spare lines.
    return std::max(Math::RoundToInt((IsHorizontal() ? view.x : view.y) / LineSize()), 0);
}

void VUIScrollViewOptimize::EmptyPool() {
    // Works on a snapshot, because destroying a child changes the list of children.
    for (SceneObject* child : _grid->Owner().Children().Snapshot()) {
        child->DestroyNow();
    }
    // Tells a Fill still waiting for its script that its pool is gone.
    ++_poolVersion;
    scrollItemList.clear();
    dataShowLineCount = 0;
    minIndex = 0;
    lastIndex = 0;
    lastPos = Math::kZero;
}

bool VUIScrollViewOptimize::FillPool(int lines) {
    if (!item) {
        return true;
    }
    if (lines > kLargestPool / maxPerLine) {
        throw Error("a list cannot pool {} lines of {} items", lines, maxPerLine);
    }
    for (int i = 0; i < lines * maxPerLine; ++i) {
        ScrollViewItemtBase& pooled = MakeItem();
        scrollItemList.emplace_back(&pooled);
        if (!Fill(&pooled, i / maxPerLine, i % maxPerLine)) {
            return false;
        }
    }
    dataShowLineCount = static_cast<int>(scrollItemList.size()) / maxPerLine;
    return true;
}

ScrollViewItemtBase& VUIScrollViewOptimize::MakeItem() {
    // Each copy would hold all the earlier ones.
    if (_grid->Owner().IsInside(*item)) {
        throw Error("the item of a list cannot contain that list");
    }
    SceneObject& copy = UITools::AddChild(&_grid->Owner(), *item);
    copy.SetActive(true);
    // Binds the copy at once, even one for which Fill finds no data.
    WidgetOf(copy);
    return copy.GetOrAdd<ScrollViewItemtBase>();
}

// Added and bound if need be.
VUIWidget& VUIScrollViewOptimize::WidgetOf(SceneObject& object) const {
    auto& widget = object.GetOrAdd<VUIWidget>();
    if (!widget.IsBound()) {
        widget.ConstructUI(PanelRoot());
    }
    return widget;
}

void VUIScrollViewOptimize::WatchScrolling(int visibleLines) {
    // Each Flush comes through here, so the handlers of the previous one are removed first.
    _scrollView->onMomentumMove.Clear();
    if (!_scrollView->DisablesDragIfFits() && DataLineNum() <= visibleLines) {
        _scrollView->onMomentumMove.Set(*this, [this] { SpringBack(); });
    }
    Signal<>& clipMoved = _scrollView->Panel().clipMoved;
    clipMoved.Disconnect(*this);
    // With every line already in the pool there is nothing to recycle.
    if (dataShowLineCount < DataLineNum()) {
        clipMoved.Connect(*this, [this] { OnClipMove(); });
    }
}

void VUIScrollViewOptimize::SpringBack() {
    UIPanelSpring::Begin(Owner(), lastPos, kSpringStrength);
}

void VUIScrollViewOptimize::OnClipMove() {
    if (_isFilling || dataShowLineCount == 0 || !_grid) {
        return;
    }
    const Vector3 moved = Owner().LocalPosition() - lastPos;
    // Moving forward shifts the content left or up, hence the opposite signs. Moved up 250 with
    // lines of 100, the first visible line is 2; the clamp ignores pulling beyond either end.
    const float distance = IsHorizontal() ? -moved.x : moved.y;
    const int lastStart = std::max(DataLineNum() - dataShowLineCount, 0);
    const int first = std::clamp(Math::FloorToInt(distance / LineSize()), 0, lastStart);
    const int previous = std::exchange(lastIndex, first);

    // The spare lines wait on the side to which the user is scrolling.
    if (first > previous) {
        MovePoolTo(first);
    } else if (first < previous) {
        const int spare = std::max(cacheNumLine - 1, 0);
        MovePoolTo(std::min(minIndex, first >= spare ? first - spare : first));
    }
}

// The script fills every line on the way, but for the start of an absurd jump.
void VUIScrollViewOptimize::MovePoolTo(int firstLine) {
    const ScopedValue filling(_isFilling, true);
    minIndex = firstLine + std::clamp(minIndex - firstLine, -kLargestPool, kLargestPool);
    while (minIndex != firstLine) {
        if (!RecycleLine(minIndex < firstLine)) {
            return;
        }
    }
}

bool VUIScrollViewOptimize::RecycleLine(bool forward) {
    auto& pool = scrollItemList;
    const int line = forward ? minIndex + dataShowLineCount : minIndex - 1;
    for (int slot = 0; slot < maxPerLine; ++slot) {
        // Moves one copy per slot. Going back, a line's copies end up in reverse slot order, but
        // lines move whole, so only the order of the lines matters.
        std::ranges::rotate(pool, forward ? pool.begin() + 1 : pool.end() - 1);
        if (!Fill((forward ? pool.back() : pool.front()).Get(), line, slot)) {
            return false;
        }
    }
    minIndex += forward ? 1 : -1;
    return true;
}

// A script may have destroyed the item, which leaves its place empty.
bool VUIScrollViewOptimize::Fill(ScrollViewItemtBase* pooled, int line, int slot) {
    if (pooled == nullptr) {
        return true;
    }
    SceneObject& object = pooled->Owner();
    if (_scrollView->GetMovement() <= UIScrollView::Movement::Vertical) {
        const Vector2 cell = IsHorizontal() ? Vector2(line, slot) : Vector2(slot, -line);
        object.SetLocalPosition({cell * Vector2(_grid->CellWidth(), _grid->CellHeight()), 0});
    }

    // Noted before SetActive and FillData, either of which may lead to a new flush.
    const unsigned version = _poolVersion;
    const std::int64_t index = std::int64_t{line} * maxPerLine + slot;
    object.SetActive(index < dataCount);
    if (index < dataCount && object.IsAlive()) {
        // The script gets the new index, counted from 0, and the one this copy held before.
        const int previous = std::exchange(pooled->dataIndex, static_cast<int>(index));
        CallScript("FillData", WidgetOf(object), index, previous);
    }
    // False tells the callers to stop at once, as the list, its grid or this pool is gone.
    return IsAlive() && _grid && version == _poolVersion;
}

} // namespace Vesk
