/*
 * Holds the camera on an orbit round its pivot and the pivot on the target. calculatePos turns
 * distance and angles into a position local to the pivot, set directly or reached by a tween.
 * After each frame the pivot moves to the target plus offset and shake, and the camera turns to
 * face it. OnStart adopts the parent as pivot, and until there is one neither step does anything.
 */
#include "camera/game/LuaGameCamera.h"

#include "host/Game.h"
#include "host/binding/LuaBinding.h"
#include "platform/tween/Tweens.h"

namespace Vesk {

VESK_LUA_COMPONENT(LuaGameCamera, LuaCamera);

void LuaGameCamera::normalInfo::Describe(Fields<normalInfo>& fields) {
    fields.Add("distance", &normalInfo::distance);
    fields.Add("rotationUD", &normalInfo::rotationUD);
    fields.Add("rotationLR", &normalInfo::rotationLR);
    fields.Add("offSet", &normalInfo::offSet);
    fields.Add("offRot", &normalInfo::offRot);
}

void LuaGameCamera::Describe(Fields<LuaGameCamera>& fields) {
    fields.Add("Type", &LuaGameCamera::m_Type);
    fields.Add("Target", &LuaGameCamera::m_Target);
    fields.Add("dir_Target", &LuaGameCamera::dir_Target);
    fields.Add("normalInfo", &LuaGameCamera::m_normalInfo);
    fields.Add("mo_time", &LuaGameCamera::mo_time);
    fields.Add("shake_rate", &LuaGameCamera::shake_rate);
}

void LuaGameCamera::SetType(CameraCastType type) {
    if (std::exchange(m_Type, type) != type) {
        LevelPivot();
    }
}

Vector3 LuaGameCamera::virtualPos(float dis, float lr, float ud) {
    // Distance 16 with both angles 0 gives (0, 0, -16), behind the pivot. Raising ud to 32 gives
    // about (0, 8.5, -13.6).
    return Math::FromEuler(ud, lr, 0) * Math::kBack * dis;
}

void LuaGameCamera::calculatePos(bool bSmooth) {
    if (!mp_Target) {
        return;
    }
    // A push-in shortens the orbit without changing its stored distance: 16 with 4 taken off puts
    // the camera at 12.
    const Vector3 position = virtualPos(m_normalInfo.distance - m_moveParam.fDeistance,
                                        m_normalInfo.rotationLR, m_normalInfo.rotationUD);
    if (!bSmooth) {
        // A tween still running would go on moving the camera away from the position set here.
        StopTween();
        Owner().SetLocalPosition(position);
    } else if (m_paramTab) {
        // The stored options may come from a script, but the position is always in the pivot's
        // space.
        m_paramTab->isLocal = true;
        m_paramTab->position = position;
        Tweens::MoveTo(Owner(), *m_paramTab);
    } else {
        CameraMove(position);
    }
}

void LuaGameCamera::AddParam(std::string_view key, const TweenOptions::Value& value) {
    if (!m_paramTab) {
        m_paramTab.emplace();
    }
    m_paramTab->Set(key, value);
}

void LuaGameCamera::StopTween() {
    Tweens::Stop(Owner());
}

SceneObject* LuaGameCamera::Target() const {
    return m_Target.Get();
}

void LuaGameCamera::LookTarget(SceneObject* target, bool bSmooth) {
    // Parks the pivot at the old target, without any shake, before that target is forgotten.
    if (target == nullptr && m_Target && Owner().Parent() != nullptr) {
        Owner().Parent()->SetPosition(m_Target->Position() + Offset());
    }
    m_Target = target;
    calculatePos(bSmooth && target != nullptr);
}

void LuaGameCamera::ResetParam(SceneObject& target) {
    const Vector3 angles = Owner().Euler();
    // The offset is chosen so that target plus offset is where the pivot already stands. With the
    // pivot at (5, 1, 0) and the target at (5, 0, 0) it is (0, 1, 0). This needs a pivot, and must
    // precede LookTarget, as must the angles.
    SetOffset(mp_Target->Position() - target.Position());
    SetUDAngle(angles.x);
    SetLRAngle(angles.y);
    LookTarget(&target, false);
}

SceneObject* LuaGameCamera::ProxyParent() const {
    return mp_Target.Get();
}

void LuaGameCamera::setProxyParent() {
    if (Owner().Parent() != nullptr) {
        mp_Target = Owner().Parent();
    }
}

void LuaGameCamera::SeparateParent() {
    // mp_Target still remembers the pivot, which lets CombineParent hang the camera back under it.
    Owner().SetParent(nullptr);
}

void LuaGameCamera::CombineParent() {
    Owner().SetParent(ProxyParent());
}

void LuaGameCamera::OnCreate() {
    LuaCamera::OnCreate();
    m_MaskParam.CreatePlane(Owner());
}

void LuaGameCamera::OnStart() {
    // Must come first: LevelPivot and calculatePos do nothing without a pivot.
    setProxyParent();
    LevelPivot();
    calculatePos(false);
    _mainCamera = Camera::Main();
    if (const Camera* hostCamera = Game::GetMainCamera()) {
        // The plane was made under this camera in OnCreate, and moves to the host's main camera if
        // there is one.
        m_MaskParam.HangBefore(hostCamera->Owner());
    }
}

void LuaGameCamera::OnFrame() {
    StepShake();
    if (m_MaskParam.Step()) {
        _funIdxMaskCamera.Take().Call();
    }
}

void LuaGameCamera::OnAfterFrame() {
    if (!mp_Target || (_mainCamera && !_mainCamera->IsEnabled())) {
        return;
    }
    if (m_Target) {
        FaceDirectionTarget();
        MovePivotToTarget();
    }
    // Comes last, since moving either the camera or the pivot changes the direction between them.
    Owner().LookAt(mp_Target->Position());
}

void LuaGameCamera::OnDestroy() {
    // The plane may hang under another camera, which nobody could uncover any more.
    m_MaskParam.DestroyPlane();
    LuaCamera::OnDestroy();
}

void LuaGameCamera::LevelPivot() {
    if (mp_Target) {
        mp_Target->SetLocalRotation(Math::kIdentity);
    }
}

// Stands behind the target, as seen from the direction target.
void LuaGameCamera::FaceDirectionTarget() {
    if (dir_Target) {
        const Vector3 direction = dir_Target->Position() - m_Target->Position();
        // The yaw points from the target to the direction target: a direction of (1, 0, 0) gives
        // 90 degrees, (1, 0, 1) gives 45. The direct move that follows also stops any tween, on
        // every frame that has a direction target.
        SetLRAngle(std::atan2(direction.x, direction.z) * Math::kRadiansToDegrees);
        calculatePos(false);
    }
}

void LuaGameCamera::MovePivotToTarget() {
    mp_Target->SetPosition(m_Target->Position() + Offset() + m_shakeParam.v3_changePos);
    // During a shake the rotation is left alone, as offRot would overwrite it on every frame.
    if (!m_shakeParam.bShake) {
        mp_Target->SetRotation(m_normalInfo.offRot);
    }
}

} // namespace Vesk
