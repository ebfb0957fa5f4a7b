/*
 * Lets scripts lay out a UIGrid, measure it, place it on the screen and centre it on a child.
 * FindParts looks up the grid and the optional centring part, and either may be missing, so the
 * methods test for the one they use. Children are handed to scripts only as bound LuaObjects.
 */
#include "ui/widgets/basic/containers/VUIGrid.h"

#include "host/binding/LuaBinding.h"
#include "host/tables/Util.h"
#include "platform/render/Camera.h"
#include "platform/widgets/layout/UIGrid.h"
#include "platform/widgets/scrolling/UICenterOnChild.h"
#include "platform/widgets/scrolling/UIScrollView.h"
#include "ui/widgets/basic/IfPresent.h"

namespace Vesk {
namespace {

// How SetPos keeps clear of the screen's sides, and of its point.
constexpr float kMarginInCells = 1.5f;
// SetPos moves the row towards the middle of the screen: y 200 becomes 110 and y -200 becomes -85.
// A y of 0 counts as the lower half and becomes 115.
constexpr float kDropInUpperHalf = 90;
constexpr float kRiseInLowerHalf = 115;

// Gives null for no object, for one without a LuaObject, and for one whose LuaObject is not bound.
LuaObject* BoundObjectOn(const SceneObject* object) {
    auto* found = object != nullptr ? object->Get<LuaObject>() : nullptr;
    return found != nullptr && found->IsBound() ? found : nullptr;
}

} // namespace

VESK_LUA_COMPONENT(VUIGrid, VUIWidget);

void VUIGrid::Describe(Fields<VUIGrid>& fields) {
    // Lua_Clear passes this same name to CallLater, so the two must stay alike.
    fields.Method("Clear", &VUIGrid::Clear);
}

void VUIGrid::Bind(LuaBinding<VUIGrid>& bind) {
    bind.Method("fresh", &VUIGrid::fresh);
    bind.Method("Clear", &VUIGrid::Lua_Clear);
    bind.Method("GetSize", &VUIGrid::Lua_GetSize);
    // ItemCount uses _grid untested, so its callers check first.
    bind.Method("GetChildCount", [](VUIGrid& self) {
        return self._grid ? std::optional(self.ItemCount()) : std::nullopt;
    });
    bind.Method("SetPos", &VUIGrid::SetPos);

    constexpr auto kGrid = &VUIGrid::_grid;
    PartProperty<kGrid, &UIGrid::CellWidth, &UIGrid::SetCellWidth>(bind, "cellWidth");
    PartProperty<kGrid, &UIGrid::CellHeight, &UIGrid::SetCellHeight>(bind, "cellHeight");
    PartProperty<kGrid, &UIGrid::MaxPerLine, &UIGrid::SetMaxPerLine>(bind, "columnLimit");
    BindCentering(bind);
}

void VUIGrid::BindCentering(LuaBinding<VUIGrid>& bind) {
    bind.Method("GetCenterObject", [](VUIGrid& self) {
        return BoundObjectOn(self._centerGrid ? self._centerGrid->CenteredObject() : nullptr);
    });
    bind.Method("CenterOn", [](VUIGrid& self, LuaObject* target) {
        if (self._centerGrid && target != nullptr) {
            self._centerGrid->CenterOn(target->Owner());
        }
    });
    bind.Method("Recenter", IfPresent<&VUIGrid::_centerGrid, &UICenterOnChild::Recenter>());
    bind.Write("onCenter", &VUIGrid::_pfnOnCenter);
    bind.ReleaseOnUnbind(&VUIGrid::_pfnOnCenter);
}

// Lays out the cells first, since the scroll view and the centring both work from where the
// children now stand.
void VUIGrid::fresh() {
    if (_grid) {
        _grid->Reposition();
        if (auto* view = Owner().GetInParents<UIScrollView>()) {
            view->UpdatePosition();
        }
    }
    if (_centerGrid) {
        _centerGrid->Recenter();
    }
}

void VUIGrid::Clear() {
    if (auto* view = Owner().GetInParents<UIScrollView>()) {
        view->ResetPosition();
    }
    Reposition();
}

void VUIGrid::SetPos(float x, float y) {
    if (!_grid) {
        return;
    }
    const float halfScreen = 0.5f * static_cast<float>(Require(Camera::Main()).PixelWidth());
    const float reach = halfScreen - kMarginInCells * _grid->CellWidth();
    const float span = static_cast<float>(ItemCount() - 1) * _grid->CellWidth();
    const float centred = std::floor(x - 0.5f * span);
    const float maxX = std::floor(reach);
    // With a screen 1000 wide, cells of 100 and five items, reach is 350 and span 400. For x 300
    // the centred start of 100 would end at 500, past 350, so the row starts at -50. For x -300
    // the start of -500 is raised to -350.
    const float left =
        centred + span > maxX ? std::floor(maxX - span) : std::max(centred, std::floor(-reach));
    Owner().SetLocalPosition({left, y > 0 ? y - kDropInUpperHalf : y + kRiseInLowerHalf, 0});
}

void VUIGrid::FindParts() {
    VUIWidget::FindParts();
    _grid = Owner().Get<UIGrid>();
    _centerGrid = Owner().Get<UICenterOnChild>();
    if (_centerGrid) {
        _centerGrid->onCenter.Set(*this, [this](SceneObject& centered) { OnCenter(centered); });
    }
}

void VUIGrid::OnCreate() {
    VUIWidget::OnCreate();
    if (!_grid) {
        Log::Warning("VUIGrid has no UIGrid on its object {}", Util::ParentObjectNames(Owner()));
    }
}

void VUIGrid::Lua_Clear(std::optional<float> delay) {
    // An empty optional compares as less than 0, so no delay, zero and a negative delay all clear
    // at once.
    if (delay > 0) {
        CallLater("Clear", *delay);
    } else {
        Clear();
    }
}

// Measured as if its lines were rows, whichever way they run.
int VUIGrid::Lua_GetSize(ILuaState& lua) const {
    const int count = _grid ? ItemCount() : 0;
    // Returns no values for a missing or empty grid, which also keeps columns from being 0 in the
    // division below.
    if (count == 0) {
        return 0;
    }
    // Without a limit everything is in one line. Ten items with a limit of 4 make 4 columns and
    // (10 + 3) / 4 = 3 lines; cells of 100 by 50 then give 400 by 150.
    const int columns = _grid->MaxPerLine() > 0 ? std::min(count, _grid->MaxPerLine()) : count;
    const int lines = (count + columns - 1) / columns;
    lua.NewTable();
    lua.Put("width", static_cast<float>(columns) * _grid->CellWidth());
    lua.Put("height", static_cast<float>(lines) * _grid->CellHeight());
    return 1;
}

void VUIGrid::Reposition() {
    if (_grid) {
        _grid->Reposition();
    }
}

int VUIGrid::ItemCount() const {
    return static_cast<int>(_grid->Items().size());
}

void VUIGrid::OnCenter(const SceneObject& centered) {
    // Centring on a child without a bound object is not reported to the script.
    if (const LuaObject* object = BoundObjectOn(&centered)) {
        _pfnOnCenter.Call(*object);
    }
}

} // namespace Vesk
