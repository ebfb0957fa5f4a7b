/*
 * Has a script fill a layout and places that layout by the mouse. Lua_Show stores the creator and
 * its data through TakeCreator; the menu then creates and places its layout in the same call,
 * while the tip only notes the time and leaves both to OnFrame. Both Place methods take their
 * numbers from Measure and flip the layout to the other side of the mouse where room runs out. A
 * layout that still exists is reused by the next Show.
 */
#include "ui/widgets/notices/menus/PointerLayouts.h"

#include "host/binding/LuaBinding.h"
#include "platform/base/Clock.h"
#include "platform/input/Input.h"
#include "platform/render/Camera.h"
#include "platform/widgets/core/UIRoot.h"
#include "ui/framework/VUIManager.h"
#include "ui/framework/layout/VUILayout.h"

namespace Vesk {
namespace {

// The arguments of "Show".
constexpr int kCreator = kFirstArgument;
constexpr int kData = kCreator + 1;
constexpr int kDelay = kData + 1;
// The third argument is a delay for a tip but a widget for a menu, so the two share an index.
constexpr int kAnchor = kData + 1;
constexpr int kDepth = kAnchor + 1;

constexpr float kDefaultDelay = 0.8f;
constexpr Vector2 kTipOffset{20, -20};

LuaRef Hold(ILuaState& lua, int index) {
    return lua.IsNoneOrNil(index) ? LuaRef() : LuaRef(lua, index);
}

} // namespace

VESK_LUA_COMPONENT(VUIPointerLayout, VUIWidget);
VESK_LUA_COMPONENT(VUITips, VUIPointerLayout);
VESK_LUA_COMPONENT(VUIContextMenu, VUIPointerLayout);

void VUIPointerLayout::Bind(LuaBinding<VUIPointerLayout>& bind) {
    bind.ReleaseOnUnbind(&VUIPointerLayout::_pfnCreator);
    bind.ReleaseOnUnbind(&VUIPointerLayout::_dwCreateData);
}

void VUIPointerLayout::OnDestroy() {
    if (_layout) {
        VUIManager::DestroyLayout(*_layout);
    }
    VUIWidget::OnDestroy();
}

bool VUIPointerLayout::TakeCreator(ILuaState& lua) {
    if (!lua.IsFunction(kCreator)) {
        return false;
    }
    _pfnCreator.Assign(lua, kCreator);
    _dwCreateData = Hold(lua, kData);
    return true;
}

std::optional<VUIPointerLayout::Measures> VUIPointerLayout::Measure() const {
    const Camera* camera = Camera::Main();
    if (!_layout || camera == nullptr) {
        return std::nullopt;
    }
    const auto* root = _layout->Owner().GetInParents<UIRoot>();
    // The camera and the mouse give pixels, the layout gives units. A pixel size of 2 turns a
    // screen of 960 by 540 into 1920 by 1080; without a root, a pixel counts as one unit.
    const float unitsPerPixel = root != nullptr ? root->PixelSize() : 1;
    return Measures{Vector2(camera->PixelWidth(), camera->PixelHeight()) * unitsPerPixel,
                    Input::PointerPosition() * unitsPerPixel,
                    Vector2(_layout->GetCurWidth(), _layout->GetCurHeight())};
}

void VUITips::Bind(LuaBinding<VUITips>& bind) {
    bind.Method("Show", &VUITips::Lua_Show);
    // Assigning nil leaves the setting as it is.
    bind.Property("bUpdateLayout", &VUITips::bUpdateLayout,
                  [](VUITips& self, std::optional<bool> follows) {
                      self.bUpdateLayout = follows.value_or(self.bUpdateLayout);
                  });
}

void VUITips::OnFrame() {
    // Until the first Show the start is the largest double, so the difference is far below any
    // delay. Another Show restarts the wait, during which an existing tip stays where it is.
    if (Clock::PreciseTime() - _fStart <= _fDelay) {
        return;
    }
    // If no layout can be created, the next frame tries again.
    if (_pfnCreator && !_layout) {
        _layout = VUIManager::CreateLayout("tips");
        if (_layout) {
            _pfnCreator.Call(_layout, _dwCreateData);
        }
    }
    if (_layout && bUpdate) {
        bUpdate = bUpdateLayout;
        Place();
    }
}

void VUITips::Lua_Show(ILuaState& lua) {
    if (!TakeCreator(lua)) {
        Log::Warning("Show tips failed, creator function excepted.");
        return;
    }
    // Scripts rely on this: a delay with a fraction is none.
    _fDelay = lua.IsNumber(kDelay) ? static_cast<float>(lua.ToInteger(kDelay)) : kDefaultDelay;
    _fStart = Clock::PreciseTime();
}

void VUITips::Place() {
    const std::optional<Measures> measures = Measure();
    if (!measures) {
        return;
    }
    const auto& [screen, mouse, size] = *measures;
    // The corner is the top left one. On a screen of 1920 by 1080, with the mouse at (1800, 100)
    // and a size of 200 by 300, it starts at (1820, 80) and flips to (1620, 380).
    Vector2 corner = mouse + kTipOffset;
    corner.x -= mouse.x + size.x > screen.x ? size.x : 0;
    corner.y += mouse.y < size.y ? size.y : 0;
    // The offset alone can still push it over the edge.
    corner.x = std::min(corner.x, screen.x - size.x);
    // With the mouse at a height of 310 and a layout 300 high nothing flips, but the offset lowers
    // the corner to 290; this lifts it back to 300.
    corner.y = std::max(corner.y, size.y);
    // Moves the origin from the bottom left to the middle of the screen, in whole units: (1620,
    // 380) becomes (660, -159).
    _layout->Owner().SetLocalPosition({glm::trunc(corner - screen / 2.0f + 0.5f), 0});
}

void VUIContextMenu::Bind(LuaBinding<VUIContextMenu>& bind) {
    bind.Method("Show", &VUIContextMenu::Lua_Show);
}

void VUIContextMenu::Lua_Show(ILuaState& lua) {
    if (!TakeCreator(lua)) {
        Log::Warning("******* Show ContextMenu failed, not find the show function");
        return;
    }
    const Ref<VUIWidget> anchor = GetWidgetFromLua(lua, kAnchor);
    const LuaRef depth = Hold(lua, kDepth);
    // With a layout already there, the creator is not called again and the menu only moves to the
    // mouse.
    if (!_layout) {
        _layout = VUIManager::CreateLayout("contextmenu");
        if (!_layout) {
            Log::Warning("Create contextmenu failed");
            return;
        }
        LuaCall::Function(_pfnCreator).LogAs(Log::Level::Info).Run(_layout, _dwCreateData, depth);
    }
    Place(anchor ? static_cast<float>(anchor->GetWidth()) / 2 : 0);
}

void VUIContextMenu::Place(float clearance) {
    const std::optional<Measures> measures = Measure();
    if (!measures) {
        return;
    }
    const auto& [screen, mouse, size] = *measures;
    Vector2 corner = mouse;
    // The clearance counts only towards the right edge. With a screen 1920 wide, the mouse at
    // 1800, a width of 150 and a clearance of 40, the menu starts at 1610 and ends 40 left of the
    // mouse.
    corner.x -= mouse.x + size.x + clearance > screen.x ? size.x + clearance : 0;
    corner.y += mouse.y < size.y ? size.y : 0;
    _layout->Owner().SetLocalPosition({corner - screen / 2.0f, 0});
}

} // namespace Vesk
