#include "tools/actors/WorldViewerCtrl.h"

#include "actors/Actor.h"
#include "platform/base/Log.h"
#include "platform/input/Input.h"
#include "platform/input/Key.h"
#include "platform/scene/Declare.h"

namespace Vesk {
namespace {

float Axis(Key positive, Key negative) {
    return static_cast<float>(Input::IsKeyHeld(positive) - Input::IsKeyHeld(negative));
}

} // namespace

VESK_COMPONENT(WorldViewerCtrl, Component);

void WorldViewerCtrl::Describe(Fields<WorldViewerCtrl>& fields) {
    fields.Add("leftRight", &WorldViewerCtrl::leftRight);
    fields.Add("rightUp", &WorldViewerCtrl::rightUp);
}

void WorldViewerCtrl::OnCreate() {
    if (Actor* actor = Owner().Get<Actor>()) {
        actor->InitMoveCtrl();
    }
}

void WorldViewerCtrl::OnFrame() {
    if (const auto point = Input::IsButtonDown(0) ? Util::HeightFromMouse() : std::nullopt) {
        Actor* actor = Owner().Get<Actor>();
        if (actor == nullptr) {
            Log::Warning("Not Have Actor Attach");
            return;
        }
        actor->MoveTo(*point, false);
    }
    const Vector3 nudge(leftRight * Axis(Key::D, Key::A), 0, rightUp * Axis(Key::W, Key::S));
    if (nudge != Math::kZero) {
        Owner().SetLocalPosition(Owner().LocalPosition() + nudge);
    }
}

} // namespace Vesk
