/*
 * Builds the interface's root object, fits it to the screen and offers the manager to Lua as
 * "UIManager". The first Init finds or creates the root, sizes it, sets up its camera and pushes
 * the root state; later calls return at once while that root lives. The design size in _uirootData
 * feeds FitToScreen, which runs at Init, when the screen is resized and when a script sets new
 * numbers. UnrefLua ends the states before it releases the table and the shared assets.
 */
#include "ui/framework/VUIManager.h"

#include "camera/LuaCamera.h"
#include "host/binding/LuaBinding.h"
#include "host/binding/LuaObject.h"
#include "platform/assets/ByteAsset.h"
#include "platform/audio/AudioListener.h"
#include "platform/base/Screen.h"
#include "platform/input/Cursor.h"
#include "platform/render/Camera.h"
#include "platform/render/text/DynamicFont.h"
#include "platform/scene/SceneGraph.h"
#include "platform/widgets/core/UIPanel.h"
#include "platform/widgets/core/UIRoot.h"
#include "platform/widgets/core/UITools.h"
#include "platform/widgets/text/UIFont.h"
#include "ui/framework/panels/VUIState.h"

namespace Vesk {
namespace {

constexpr float kCameraDepth = 10;
constexpr int kUsualFontSize = 16;

// Renders a list of common characters into the default font ahead of their first use. Without the
// font, its dynamic font or the list, this step is skipped and Init goes on.
void RenderUsualCharacters() {
    const std::shared_ptr<UIFont> font = VUIManager::GetDefaultFont();
    if (!font) {
        return;
    }
    const auto characters = VUIManager::LoadResource<ByteAsset>("Base/Font/usualCharacter");
    if (characters && font->GetDynamicFont()) {
        font->GetDynamicFont()->RenderAll(characters->Bytes(), kUsualFontSize, FontStyle::Normal);
    }
}

} // namespace

VESK_LUA_MODULE(VUIManager);

void VUIManager::Bind(LuaBinding<VUIManager>& bind) {
    bind.LuaName("UIManager");
    BindRoot(bind);
    BindResources(bind);
    BindStates(bind);
    BindPanels(bind);
    BindFreeWidgets(bind);
    BindWidgetHelpers(bind);
    BindMovies(bind);
    BindHeadPanels(bind);
}

void VUIManager::BindRoot(LuaBinding<VUIManager>& bind) {
    bind.Method("Init", Init);
    bind.Method("GetUICamera", [] { return m_uiCamera; });
    bind.Method("UIRootSetting", [](int scaling, int width, int height) {
        // Before Init there is no root to fit, but the numbers are kept and Init applies them.
        _uirootData = {scaling, width, height};
        FitToScreen();
    });
    bind.Method("UIRootAdjustDPI", [](bool adjust) {
        if (auto* root = _uiRoot->Get<UIRoot>()) {
            root->SetAdjustByDpi(adjust);
        }
    });
    bind.Method("UIRootVisible", [](bool visible) {
        if (_uiRoot) {
            _uiRoot->SetActive(visible);
        }
    });
    bind.Method("SetClickAddUIDepth", [](bool raise) { bClickAddDepth = raise; });
    bind.Ignored("SetIPhoneXAdapt");
    bind.Ignored("SetCursor");
    bind.Ignored("SetCursorVisible");
}

void VUIManager::UnrefLua() {
    if (_table.IsBound()) {
        Clear();
        _table.Release();
        // While the device that they live on is still open.
        _defaultFont.reset();
        shaderObjects.clear();
        ReleaseHeadPanelAssets();
    }
}

void VUIManager::Init() {
    if (_uiRoot) {
        return;
    }
    SceneObject* found = SceneGraph::Find(kRootName);
    _uiRoot = found != nullptr ? found : &UITools::CreateUI().Owner();
    _uiRoot->SetName(kRootName);
    FitToScreen();
    // Ahead of the panels' anchors, which place themselves by the new fit.
    UIRoot::ScreenResized().Connect(*_uiRoot, FitToScreen);
    SetUpCamera();
    _uiRoot->KeepAcrossLevels();
    RenderUsualCharacters();
    PushState(kRootName);
    NumberLabels();
}

void VUIManager::Update() {
    // VUIRoot::Hide only marks a panel that is to be destroyed; the closing is left to this step.
    // Only the current state is asked.
    if (VUIState* state = GetCurrentState()) {
        state->CloseMarked();
    }
}

void VUIManager::SetDefaultCursor() {
    Cursor::SetVisible(false);
}

// On a screen that is taller than the design, the whole designed width stays in view.
void VUIManager::FitToScreen() {
    UIRoot* root = _uiRoot ? _uiRoot->Get<UIRoot>() : nullptr;
    if (root == nullptr) {
        return;
    }
    const Vector2 design(_uirootData._Width, _uirootData._Height);
    const Vector2 screen(Screen::Width(), Screen::Height());
    // With the 1280 x 720 design, a 1024 x 768 screen has the ratio 0.75 against 0.5625, so the
    // height becomes 1280 / 1024 * 768 = 960 and the width in view stays 1280. A 1920 x 1080
    // screen has the same ratio as the design and keeps 720.
    const bool isTaller = screen.y / screen.x > design.y / design.x;
    const int height = Math::RoundToInt(isTaller ? design.x / screen.x * screen.y : design.y);
    const auto style = static_cast<UIRoot::Scaling>(_uirootData._scaling);
    root->SetScalingStyle(style);
    if (style == UIRoot::Scaling::PixelPerfect) {
        root->SetMinimumHeight(height);
    } else {
        root->SetManualHeight(height);
    }
}

void VUIManager::SetUpCamera() {
    auto* camera = _uiRoot->GetInTree<Camera>();
    if (camera == nullptr) {
        return;
    }
    camera->SetDepth(kCameraDepth);
    // Clearing depth alone keeps the picture of the cameras drawn before this one, so the
    // interface lies over the scene.
    camera->SetClearFlags(ClearFlags::Depth);
    // The interface camera must not be the place from which sounds are heard.
    if (auto* listener = camera->Owner().Get<AudioListener>()) {
        listener->Destroy();
    }
    m_uiCamera = &camera->Owner().Add<LuaCamera>();
}

} // namespace Vesk
