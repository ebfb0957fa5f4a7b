/*
 * Eases the game camera from its present offset, field of view and far clip to the values set
 * here, and separately plays an effect. StartTranstion notes the camera, the time and the starting
 * values. OnFrame then blends from those starting values, not from the last frame's result, until
 * the time is up and StopTranstion drops the camera. The held camera is therefore also the mark of
 * a running transition. PlayParam neither needs a transition nor changes one.
 */
#include "world/obstacles/SceneObstacles.h"

#include "camera/game/LuaGameCamera.h"
#include "effects/instances/LuaEffect.h"
#include "host/Game.h"
#include "host/binding/LuaBinding.h"
#include "platform/assets/Assets.h"
#include "platform/base/Clock.h"
#include "platform/render/Camera.h"

namespace Vesk {
namespace {

// The one dwEventType for which PlayParam does anything.
constexpr int kEffectEvent = 3;

} // namespace

VESK_LUA_COMPONENT(SceneObstacles, ScriptedObstacle);

void SceneObstacles::Describe(Fields<SceneObstacles>& fields) {
    fields.Add("bTransport", &SceneObstacles::bTransport);
    fields.Add("dwEventType", &SceneObstacles::dwEventType);
    fields.Add("dwTimes", &SceneObstacles::dwTimes);
    fields.Add("dwEventID", &SceneObstacles::dwEventID);
    fields.Add("szEffectName", &SceneObstacles::szEffectName);
    fields.Add("vEffectPosition", &SceneObstacles::vEffectPosition);
    fields.Add("vEffectRotate", &SceneObstacles::vEffectRotate);
    fields.Add("LRAngle", &SceneObstacles::LRAngle);
    fields.Add("UDAngle", &SceneObstacles::UDAngle);
    fields.Add("step", &SceneObstacles::step);
    fields.Add("distance", &SceneObstacles::distance);
    fields.Add("FieldOfView", &SceneObstacles::FieldOfView);
    fields.Add("farClipPlane", &SceneObstacles::farClipPlane);
    fields.Add("offset", &SceneObstacles::offset);
    fields.Add("time", &SceneObstacles::time);
    fields.Add("easetype", &SceneObstacles::easetype);
    fields.Method("StartTranstion", &SceneObstacles::StartTranstion);
    fields.Method("StopTranstion", &SceneObstacles::StopTranstion);
    fields.Method("PlayParam", &SceneObstacles::PlayParam);
}

void SceneObstacles::Bind(LuaBinding<SceneObstacles>& bind) {
    bind.Read("bTransport", &SceneObstacles::bTransport);
    bind.Read("dwEventType", &SceneObstacles::dwEventType);
    bind.Read("dwTimes", &SceneObstacles::dwTimes);
    bind.Read("dwEventID", &SceneObstacles::dwEventID);
    bind.Read("szEffectName", &SceneObstacles::szEffectName);
    // The scripts' keys for the position and the rotation lack the "v" that the same fields carry
    // in Describe.
    bind.Read("EffectPosition", &SceneObstacles::vEffectPosition);
    bind.Read("EffectRotate", &SceneObstacles::vEffectRotate);
    bind.Read("LRAngle", &SceneObstacles::LRAngle);
    bind.Read("UDAngle", &SceneObstacles::UDAngle);
    bind.Read("step", &SceneObstacles::step);
    bind.Read("distance", &SceneObstacles::distance);
    bind.Read("FieldOfView", &SceneObstacles::FieldOfView);
    bind.Read("farClipPlane", &SceneObstacles::farClipPlane);
    bind.Read("time", &SceneObstacles::time);
    bind.Read("easetype", &SceneObstacles::easetype);
    // Scripts rely on this: false starts it too.
    bind.Write("bStartTranstion", [](SceneObstacles& self, bool) { self.StartTranstion(); });
}

void SceneObstacles::StartTranstion() {
    const Camera* camera = Game::GetMainCamera();
    // Assigned before the check, so a start that finds no game camera also ends a transition that
    // was running.
    _cacheCamera = camera != nullptr ? camera->Owner().Get<LuaGameCamera>() : nullptr;
    if (!_cacheCamera) {
        return;
    }
    m_fStartTime = Clock::Time();
    // Taken afresh at each start: a second start in mid-transition goes on from the half-eased
    // values and gets the full time again.
    _offset = _cacheCamera->Offset();
    _FieldOfView = camera->FieldOfView();
    _farClipPlane = camera->FarClip();
}

void SceneObstacles::PlayParam() {
    if (dwEventType != kEffectEvent) {
        return;
    }
    const auto source = Assets::Load<Template>(szEffectName);
    if (source == nullptr) {
        Log::Warning("Not Found Effect At Path {}", szEffectName);
        return;
    }
    SceneObject& copy = source->Root().Instantiate(vEffectPosition, Math::FromEuler(vEffectRotate));
    // The effect is given the same time that sets the transition's length. No reference to the
    // copy is kept, so StopTranstion does not touch it.
    copy.GetOrAdd<LuaEffect>().Play(0, time, true);
}

void SceneObstacles::OnFrame() {
    if (!_cacheCamera) {
        return;
    }
    // With a time of 2, half a second after the start gives 0.25, and a field of view going from
    // 60 to 40 stands at 55.
    const float fraction = Fraction(Clock::Time() - m_fStartTime, time);
    Camera& camera = _cacheCamera->GetCamera();
    if (offset != Math::kZero && offset != _offset) {
        _cacheCamera->SetOffset(Math::Lerp(_offset, offset, fraction));
    }
    if (FieldOfView != 0) {
        camera.SetFieldOfView(Math::Lerp(_FieldOfView, FieldOfView, fraction));
    }
    if (farClipPlane != 0) {
        camera.SetFarClip(Math::Lerp(_farClipPlane, farClipPlane, fraction));
    }
    // Tested after the values are set, so the last step reaches the camera before it is let go.
    // With a time of 0 the fraction is 1 at once, and a single frame does the whole change.
    if (fraction >= 1) {
        StopTranstion();
    }
}

} // namespace Vesk
