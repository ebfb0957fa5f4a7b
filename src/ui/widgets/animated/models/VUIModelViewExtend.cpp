/*
 * Turns a target object by drags, held buttons or script calls, and eases the widget's depth from
 * one value to another. Drags act at once, while the buttons and the script's TurnLeft and
 * TurnRight just set two flags that OnAfterFrame reads. That frame step needs a target, so a depth
 * tween also makes no progress on screen until SetTrunTarget has supplied one.
 */
#include "ui/widgets/animated/models/VUIModelViewExtend.h"

#include "host/binding/LuaBinding.h"
#include "platform/base/Clock.h"
#include "platform/input/Input.h"
#include "platform/physics/colliders/BoxCollider.h"
#include "platform/widgets/controls/UIButton.h"
#include "platform/widgets/events/UIEventListener.h"
#include "platform/widgets/sprites/UITexture.h"
#include "resources/ResManager.h"

#include <cmath>

namespace Vesk {
namespace {

constexpr Vector3 kColliderSize{200, 200, 0};
// Both at a turn speed of 1.
constexpr float kDegreesPerSecond = 22;
// Negative, so a delta.x of 10 at the default speed of 1.5 turns the model by 10 * -0.5 * 1.5 =
// -7.5 degrees about the up axis.
constexpr float kDegreesPerPixel = -0.5f;

} // namespace

VESK_LUA_COMPONENT(VUIModelViewExtend, VUIModelViewer);

void VUIModelViewExtend::Describe(Fields<VUIModelViewExtend>& fields) {
    fields.Add("turnLeft_btn", &VUIModelViewExtend::_turnLeft_btn);
    fields.Add("turnRight_btn", &VUIModelViewExtend::_turnRight_btn);
    fields.Add("turnSpeed", &VUIModelViewExtend::turnSpeed);
}

void VUIModelViewExtend::Bind(LuaBinding<VUIModelViewExtend>& bind) {
    using Self = VUIModelViewExtend;
    bind.Method("SetTrunTarget", [](Self& self, LuaObject* target) {
        if (target != nullptr) {
            // A null argument keeps the former target.
            self._pTarget = &target->Owner();
        }
    });
    bind.Method("ModelRotate", &Self::Lua_ModelRotate);
    // Scripts rely on this: it too turns the model from where it stands.
    bind.Method("SetRotation", &Self::Lua_ModelRotate);
    bind.Method("InitOpernPanelRotate", [](Self& self, Xyz degrees) {
        if (self._pTarget) {
            // Sets the angles outright, where ModelRotate adds to the present turn.
            self._pTarget->SetEuler(degrees);
        }
    });
    bind.Method("TurnLeft", [](Self& self, bool held) { self._turnLeftBool = held; });
    bind.Method("TurnRight", [](Self& self, bool held) { self._turnRightBool = held; });
    bind.Method("SetTurnSpeed", [](Self& self, float speed) { self.turnSpeed = speed; });
    // Only the collider gates drags, and only SetBoxColliderSize gives it a size again.
    bind.Method("SetDragRotate", [](Self& self, bool wanted) {
        if (!wanted) {
            self.SetBoxColliderSize(0, 0, 0);
        }
    });
    bind.Method("SetBoxColliderPosition", [](Self& self, int x, int y, int z) {
        self.Owner().GetOrAdd<BoxCollider>().SetCenter(Vector3(x, y, z));
    });
    bind.Method("SetTextureShader", &Self::Lua_SetTextureShader);
    bind.Method("SetTweenDepth", [](Self& self, int from, int to, float duration) {
        // Replaces a tween that is still running. The start time is taken here, so time spent
        // without a target counts towards the duration.
        self._depthTween = {from, to, Clock::Time(), duration};
    });
}

void VUIModelViewExtend::SetTextureShader(std::string_view name) {
    UITexture* picture = GetUITexture();
    // The base class looks the picture up during Flush, so a call before the first Flush is
    // dropped without a warning, as is an empty name.
    if (name.empty() || picture == nullptr) {
        return;
    }
    if (auto shader = ResManager::GetShader(name)) {
        picture->SetShader(std::move(shader));
    } else {
        Log::Warning("VUIModelView set Shader fail ,chack name:{}", name);
    }
}

void VUIModelViewExtend::OnDrag(Vector2 delta) {
    // No touches at all passes too, so a drag without a finger, as with a mouse, still turns the
    // model. Two or more fingers do not.
    if (_pTarget && Input::Touches().size() <= 1) {
        const Quaternion turn = Math::AngleAxis(delta.x * kDegreesPerPixel * turnSpeed, Math::kUp);
        // Multiplied from the left, the turn goes about the parent's up axis however the model is
        // tilted. Lua_ModelRotate multiplies from the right and so turns about the model's own
        // axes.
        _pTarget->SetLocalRotation(turn * _pTarget->LocalRotation());
    }
}

void VUIModelViewExtend::OnCreate() {
    VUIModelViewer::OnCreate();
    if (_widget) {
        // Automatic resizing could replace the size set below or by SetBoxColliderSize.
        _widget->SetAutoResizeCollider(false);
    }
    Owner().Add<BoxCollider>().SetSize(kColliderSize);
}

void VUIModelViewExtend::OnStart() {
    // The buttons work as a pair: with one missing, neither gets a handler and only scripts can
    // set the flags.
    if (!_turnLeft_btn || !_turnRight_btn) {
        return;
    }
    for (const UIButton* button : {_turnLeft_btn.Get(), _turnRight_btn.Get()}) {
        UIEventListener::On(button->Owner())
            .onPress.Set(*this, std::bind_front(&VUIModelViewExtend::OnButtonPressed, this));
    }
}

void VUIModelViewExtend::OnAfterFrame() {
    if (_pTarget) {
        TurnByButtons();
        StepDepthTween();
    }
}

void VUIModelViewExtend::Lua_ModelRotate(Xyz degrees) {
    if (_pTarget) {
        _pTarget->SetLocalRotation(_pTarget->LocalRotation() * Math::FromEuler(degrees));
    }
}

void VUIModelViewExtend::Lua_SetTextureShader(std::string_view name) {
    const UITexture* picture = GetUITexture();
    // A picture that already has a material is left alone here. The public SetTextureShader has no
    // such limit.
    if (picture != nullptr && !picture->GetMaterial()) {
        SetTextureShader(name);
    }
}

// The buttons are told apart by name.
void VUIModelViewExtend::OnButtonPressed(const SceneObject& button, bool pressed) {
    // The two names must differ, since a shared name would set both flags at once and
    // TurnByButtons takes that as no turn.
    if (button.Name() == _turnLeft_btn->Owner().Name()) {
        _turnLeftBool = pressed;
    }
    if (button.Name() == _turnRight_btn->Owner().Name()) {
        _turnRightBool = pressed;
    }
}

void VUIModelViewExtend::TurnByButtons() {
    if (_turnLeftBool == _turnRightBool) {
        return;
    }
    // At the default speed of 1.5 this makes 33 degrees a second, so a frame of 0.02 seconds turns
    // the model by 0.66 degrees.
    const float degrees = Clock::Delta() * turnSpeed * kDegreesPerSecond;
    _pTarget->SetLocalEuler(_pTarget->LocalEuler() +
                            Vector3(0, _turnLeftBool ? degrees : -degrees, 0));
}

void VUIModelViewExtend::StepDepthTween() {
    if (!_depthTween) {
        return;
    }
    const auto [from, to, startTime, duration] = *_depthTween;
    // A duration of zero or less counts as finished, which also avoids the division.
    const double progress = duration > 0 ? (Clock::Time() - startTime) / duration : 1;
    if (progress >= 1) {
        // The last step sets exactly the end depth and drops the tween, so later frames leave the
        // depth alone.
        _depthTween.reset();
        SetDepth(to);
        return;
    }
    // From 10 to 20 at a progress of 0.25, the product is 0.25 * -10 = -2.5, cut to -2, which
    // gives a depth of 12.
    SetDepth(Math::ToInt(from - std::trunc(progress * (static_cast<double>(from) - to))));
}

} // namespace Vesk
