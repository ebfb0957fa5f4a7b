/*
 * Stacks layers of rows over a background and sizes the background to fit. Scripts add layers and
 * rows first and then call Readjust, which measures from the rows upwards and places the layers
 * only if there is a row. Depths come from one rising counter, so what is made later lies above
 * what came before.
 */
#include "ui/framework/layout/VUILayout.h"

#include "host/binding/LuaBinding.h"
#include "platform/widgets/sprites/UISprite.h"
#include "ui/framework/VUIRoot.h"
#include "ui/framework/layout/VUILayoutLayer.h"
#include "ui/widgets/basic/VUISprite.h"

namespace Vesk {

using namespace LayoutFlow;

namespace {

constexpr std::size_t kMaxLayers = 4;
constexpr int kBaseDepth = static_cast<int>(VUILayer::Top) + 1;

// Shared by all layouts and never set back, so the popups that take their depth from NextDepth
// also end up in order of creation.
int _dwDepthSeed = 1;

} // namespace

VESK_LUA_COMPONENT(VUILayout, VUIWidget);

void VUILayout::Bind(LuaBinding<VUILayout>& bind) {
    auto background = bind.Through(&VUILayout::_bgSprite);
    bind.Method("SetBackground", &VUILayout::Lua_SetBackground);
    background.Method("GetBgAtlas", &VUISprite::GetAtlas);
    background.Method("GetBgSprite", &VUISprite::GetSprite);
    // It only takes the background away.
    background.Method("SetBgPrefab", [](VUISprite& sprite) { sprite.Owner().DestroyNow(); });
    bind.Method("AddLayer", &VUILayout::AddLayer);
    bind.Method("Clear", &VUILayout::Clear);
    bind.Method("SetPadding", &VUILayout::Lua_SetPadding);
    bind.Method("Readjust", &VUILayout::Readjust);
}

int VUILayout::NextDepth() {
    return kBaseDepth + _dwDepthSeed++;
}

void VUILayout::RefLua() {
    // The background is made at the first binding, ahead of the base call, and kept when the
    // widget is bound again.
    if (!IsBound() && !_bgSprite) {
        _bgSprite = Cast<VUISprite>(AddChild("sprite", "bg"));
    }
    VUIWidget::RefLua();
}

VUILayoutLayer* VUILayout::AddLayer() {
    if (_layers.size() == kMaxLayers) {
        Log::Warning("VUILayout now support 4 layer count.");
        return nullptr;
    }
    auto& layer = AddBox(*this, "Layer").Add<VUILayoutLayer>();
    layer.ConstructUI(nullptr);
    _layers.emplace_back(&layer);
    return &layer;
}

void VUILayout::Clear() {
    // The list is emptied before the first layer is destroyed, so nothing that runs during the
    // destruction finds a dying layer in it.
    for (const Ref<VUILayoutLayer>& layer : std::exchange(_layers, {})) {
        if (layer) {
            layer->Owner().DestroyNow();
        }
    }
}

void VUILayout::Readjust() {
    std::erase(_layers, Ref<VUILayoutLayer>());
    bool hasRows = false;
    for (const Ref<VUILayoutLayer>& layer : _layers) {
        // The |= calls Readjust on each layer, even once one has rows. If none has, sizes and
        // places stay as they were.
        hasRows |= layer->Readjust();
    }
    if (hasRows) {
        PlaceLayers();
    }
}

void VUILayout::PlaceLayers() {
    Length width = 0;
    Length height = 0;
    for (const Ref<VUILayoutLayer>& layer : _layers) {
        width = std::max<Length>(width, layer->GetWidth());
        height = std::max<Length>(height, layer->GetHeight());
        // The origin is the top left corner and y points up, so a 200 by 80 layer with paddings of
        // 10 on the left and 5 above goes to (110, -45).
        Place(*layer, _dwPaddingLeft + Half(layer->GetWidth()),
              -Half(layer->GetHeight()) - _dwPaddingTop);
    }
    if (_bgSprite) {
        width = width + _dwPaddingLeft + _dwPaddingRight;
        height = height + _dwPaddingTop + _dwPaddingBottom;
        Resize(*_bgSprite, width, height);
        Place(*_bgSprite, Half(width), Half(-height));
    }
}

int VUILayout::GetCurWidth() const {
    return _bgSprite ? _bgSprite->GetWidth() : 0;
}

int VUILayout::GetCurHeight() const {
    return _bgSprite ? _bgSprite->GetHeight() : 0;
}

void VUILayout::Lua_SetBackground(std::string_view atlas, std::string_view sprite) {
    _bgSprite->SetAtlas(atlas);
    _bgSprite->SetSprite(sprite);
    Require(_bgSprite->GetUISprite()).SetType(ImageType::Sliced);
}

void VUILayout::Lua_SetPadding(int top, int right, int bottom, int left) {
    _dwPaddingTop = top;
    _dwPaddingRight = right;
    _dwPaddingBottom = bottom;
    _dwPaddingLeft = left;
}

} // namespace Vesk
