/*
 * Two components that convert between world, widget and screen coordinates. TestBillboard finds
 * its player and camera at the start, moves the player on each frame, and places the label
 * afterwards so that it follows the new position. TestUIScale works out its rectangle afresh on
 * each GUI call, so changes to the window or the fields show at once.
 */
#include "tools/trials/InterfaceTrials.h"

#include "platform/assets/Assets.h"
#include "platform/base/Screen.h"
#include "platform/input/Input.h"
#include "platform/input/Key.h"
#include "platform/physics/colliders/BoxCollider.h"
#include "platform/render/Camera.h"
#include "platform/render/gui/Gui.h"
#include "platform/render/textures/Texture.h"
#include "platform/scene/Declare.h"
#include "platform/scene/SceneGraph.h"
#include "platform/widgets/core/UIRoot.h"
#include "platform/widgets/core/UITools.h"
#include "platform/widgets/text/UIFont.h"
#include "platform/widgets/text/UILabel.h"

namespace Vesk {

VESK_COMPONENT(TestBillboard, Component);

void TestBillboard::Describe(Fields<TestBillboard>& fields) {
    fields.Add("Player", &TestBillboard::_Player);
    fields.Add("mainCamera", &TestBillboard::_mainCamera);
}

void TestBillboard::OnStart() {
    // The tag search is only a fallback for a player that was not set through the fields.
    if (!_Player) {
        _Player = SceneGraph::FindWithTag("Player");
    }
    if (_Player) {
        const UIRoot* root = UIRoot::First();
        _lblName = &UITools::AddWidget<UILabel>(root != nullptr ? &root->Owner() : nullptr, "Name");
        _lblName->SetFont(Assets::Load<UIFont>("UI/Base/Font/DefaultFont"));
        _lblName->SetText("Player");
    }
    if (!_mainCamera) {
        _mainCamera = Camera::Main();
    }
}

void TestBillboard::OnFrame() {
    // Both steps are per frame and not scaled by time, so the speed follows the frame rate. With A
    // and D held together the moves cancel out.
    constexpr float kStep = 0.3f;
    constexpr float kTurn = 1.5f;
    if (!_Player) {
        return;
    }
    if (Input::IsKeyHeld(Key::A)) {
        _Player->SetPosition(_Player->Position() - _Player->Right() * kStep);
    }
    if (Input::IsKeyHeld(Key::D)) {
        _Player->SetPosition(_Player->Position() + _Player->Right() * kStep);
    }
    if (Input::IsKeyHeld(Key::R)) {
        _Player->RotateAround(_Player->Position(), _Player->Up(), kTurn);
    }
}

void TestBillboard::OnAfterFrame() {
    if (!_Player || !_lblName) {
        return;
    }
    const float height = Require(_Player->Get<BoxCollider>()).Size().y;
    // Adds the collector's full height to the player's position, which is the top of the box when
    // the origin lies at its foot.
    const Vector3 point = _mainCamera->WorldToScreenPoint(_Player->Position() + Math::kUp * height);
    // Moves the origin from the corner of the screen to its centre: on an 800 by 600 view, the
    // point (500, 400) becomes (100, 100). The zero leaves the depth in z as it was.
    const Vector3 center(_mainCamera->PixelWidth() / 2, _mainCamera->PixelHeight() / 2, 0);
    _lblName->Owner().SetLocalPosition(point - center);
}

VESK_COMPONENT(TestUIScale, Component);

void TestUIScale::Describe(Fields<TestUIScale>& fields) {
    fields.Add("viewWidth", &TestUIScale::viewWidth);
    fields.Add("viewHeight", &TestUIScale::viewHeight);
    fields.Add("tex", &TestUIScale::tex);
}

void TestUIScale::OnGui() {
    if (!tex) {
        return;
    }
    const UIRoot* root = UIRoot::First();
    // Pixels for each widget unit. With a screen 1080 high and an active height of 720 it is 1.5,
    // so a viewHeight of 101 gives 151.5, rounded up to 152. Without a root, units count as
    // pixels.
    const float scale =
        root != nullptr ? static_cast<float>(Screen::Height()) / root->ActiveHeight() : 1;
    const int width = Math::CeilToInt(viewWidth * scale);
    const int height = Math::CeilToInt(viewHeight * scale);
    const Vector3 position = Owner().LocalPosition() * scale;
    const int centredLeft = Screen::Width() / 2 - width / 2;
    const int centredTop = Screen::Height() / 2 - height / 2;
    const float left = std::trunc(centredLeft + position.x);
    // The widget's y grows upwards and the rectangle's top downwards, hence the minus. Continuing
    // with 152 pixels on 1080, the centred top is 540 - 76 = 464, and a local y of 10 moves it up
    // by 15 to 449.
    const float top = std::trunc(centredTop - position.y);
    Gui::Picture({left, top, static_cast<float>(width), static_cast<float>(height)}, tex);
}

} // namespace Vesk
