/*
 * Lays out a strip of items around a chosen centre and slides the whole strip by one cell per
 * step. SetCurrentIndex has to run first, since it fills coms, and Step refuses to move while that
 * is empty. Step changes the index and hands each item to Slide, which decides from the item's
 * present position whether it grows, shrinks or just moves.
 */
#include "ui/widgets/animated/carousels/VUITweenList.h"

#include "host/binding/LuaBinding.h"
#include "platform/widgets/core/UIPanel.h"
#include "platform/widgets/layout/UIGrid.h"
#include "platform/widgets/tweens/ValueTweens.h"
#include "ui/widgets/animated/carousels/VUITweenListItem.h"

namespace Vesk {
namespace {

// Steps of a cell width with a fraction do not add up exactly.
constexpr float kCentreTolerance = 0.01f;

// An object without such a tween is left alone.
template <typename Tween>
void Rewind(const SceneObject& object) {
    if (auto* tween = object.Get<Tween>()) {
        tween->ResetToBeginning();
    }
}

} // namespace

VESK_LUA_COMPONENT(VUITweenList, VUIWidget);

void VUITweenList::Describe(Fields<VUITweenList>& fields) {
    fields.Add("yOffect", &VUITweenList::yOffect);
}

void VUITweenList::Bind(LuaBinding<VUITweenList>& bind) {
    bind.Method("GetCurrentIndex", [](VUITweenList& self) { return self._currentIndex + 1; });
    bind.Method("SetCurrentIndex", &VUITweenList::SetCurrentIndex);
    // A positive step moves the strip to the left and brings in the item with the next higher
    // index.
    bind.Method("MoveLeft", [](VUITweenList& self) { self.Step(1); });
    bind.Method("MoveRight", [](VUITweenList& self) { self.Step(-1); });
}

// Needs the grid that FindParts looks up. The items are collected before the range check, so a
// number out of range still refreshes coms but leaves the index and the layout as they were.
void VUITweenList::SetCurrentIndex(int number) {
    const auto items = grid->Owner().GetAllInTree<VUITweenListItem>(Search::IncludeInactive);
    coms.assign(items.begin(), items.end());
    if (number < 1 || number > std::ssize(items)) {
        return;
    }
    _currentIndex = number - 1;
    // With five items and number 2, offset runs through -1, 0, 1, 2, 3, and the item at 0 is the
    // centre.
    int offset = -_currentIndex;
    for (VUITweenListItem* item : items) {
        SceneObject& object = item->Owner();
        Rewind<ScaleTween>(object);
        Rewind<PositionTween>(object);
        if (offset == 0) {
            object.SetLocalPosition({0, -yOffect, 0});
            item->UpScale(false);
        } else {
            object.SetLocalPosition({static_cast<float>(offset) * _cellWidth, 0, 0});
            item->InitScale();
        }
        ++offset;
    }
}

void VUITweenList::Step(int direction) {
    const int next = _currentIndex + direction;
    if (VUITweenListItem::IsAnyBusy() || next < 0 || next >= std::ssize(coms)) {
        return;
    }
    _currentIndex = next;
    for (const Ref<VUITweenListItem>& item : coms) {
        // An item destroyed since the last SetCurrentIndex is skipped, though its place still
        // counts in the bounds check above.
        if (item) {
            Slide(*item, static_cast<float>(direction));
        }
    }
}

void VUITweenList::FindParts() {
    VUIWidget::FindParts();
    // Once the grid is found, the panel and cell widths are not measured again.
    if (grid) {
        return;
    }
    const auto* panel = Owner().Get<UIPanel>();
    _panelW = panel != nullptr ? panel->ViewSize().x : 0;
    grid = Owner().GetInTree<UIGrid>(Search::IncludeInactive);
    _cellWidth = grid ? grid->CellWidth() : 0;
}

// Every item in the half of the panel that slides towards the centre grows.
void VUITweenList::Slide(VUITweenListItem& item, float direction) const {
    // Multiplying by direction makes positive mean "on the incoming side" for both directions.
    // With cells of 100, a panel of 300 and direction 1, the item at 0 shrinks and goes to -100,
    // the one at 100 grows and goes to 0, and the one at 200 only slides, as it is not within 150.
    Vector3 target = item.Owner().LocalPosition();
    const float ahead = target.x * direction;
    if (std::abs(ahead) < kCentreTolerance) {
        item.LowerScale();
        target.y += yOffect;
    } else if (ahead > 0 && ahead < _panelW / 2) {
        item.UpScale(true);
        target.y -= yOffect;
    }
    target.x -= _cellWidth * direction;
    item.TweenMove(target);
}

} // namespace Vesk
