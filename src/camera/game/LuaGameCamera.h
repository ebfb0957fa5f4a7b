#pragma once

#include "camera/LuaCamera.h"
#include "camera/game/FadeMask.h"
#include "platform/base/EnumNames.h"
#include "platform/tween/TweenOptions.h"

namespace Vesk {

// A tag for the scripts; the camera behaves alike in all.
enum class CameraCastType { Normal, Fixed, Tracking, Interactive };

VESK_ENUM_NAMES(CameraCastType, Normal, Fixed, Tracking, Interactive)

// The camera through which the player sees the world. It hangs under a pivot, which follows the
// target after every frame. Its place on the orbit round the pivot changes only in calculatePos.
class LuaGameCamera : public LuaCamera {
public:
    struct normalInfo {
        static void Describe(Fields<normalInfo>& fields);

        float distance = 16;
        float rotationUD = 32; // degrees above the pivot
        float rotationLR = 0;  // the yaw of the view
        Vector3 offSet{0, 0.6f, 0};
        Quaternion offRot = Math::kIdentity;
    };

    static void Describe(Fields<LuaGameCamera>& fields);
    static void Bind(LuaBinding<LuaGameCamera>& bind);

    CameraCastType Type() const { return m_Type; }
    // A change levels the pivot.
    void SetType(CameraCastType type);

    // The orbit. Distance and angles take effect at the next calculatePos.

    const normalInfo& GetOrbit() const { return m_normalInfo; }
    void UseParam(const normalInfo& orbit) { m_normalInfo = orbit; }
    void SetDistance(float distance) { m_normalInfo.distance = distance; }
    void SetLRAngle(float degrees) { m_normalInfo.rotationLR = degrees; }
    void SetUDAngle(float degrees) { m_normalInfo.rotationUD = degrees; }
    const Vector3& Offset() const { return m_normalInfo.offSet; }
    void SetOffset(const Vector3& offset) { m_normalInfo.offSet = offset; }

    // The camera's local position for that distance and those angles.
    static Vector3 virtualPos(float dis, float lr, float ud);
    // A smooth move takes the options of the last one, or else glides for three seconds.
    void calculatePos(bool bSmooth);
    void StopTween();
    // Those options, by the keys of a script's tween table.
    void AddParam(std::string_view key, const TweenOptions::Value& value);
    void ClearParam() { m_paramTab.reset(); }

    // The target and the pivot.

    SceneObject* Target() const;
    // Without a target, the pivot stays where the last one was.
    void LookTarget(SceneObject* target, bool bSmooth);
    // Takes a new target without moving the view.
    void ResetParam(SceneObject& target);
    SceneObject* ProxyParent() const;
    // Makes the object's parent, if it has one, the pivot.
    void setProxyParent();
    void SeparateParent();
    void CombineParent();

    // LuaGameCameraEffects.cpp

    void DoShake(float intensity, float seconds, float fDelay);
    // One of the presets 1 to 14; positive seconds replace its length.
    void DoPresetShake(int type, float fDelay, float seconds);
    // Pushes in by `height` over `runtime`, and returns `allTime` after this call.
    void DoMove(float height, float runtime, float allTime, float delay);
    // Ends a push-in now.
    void BackPoint(bool bSmooth);
    // Fades to black or back. A request during a fade is dropped.
    void MaskCamera(float seconds, bool covered);

protected:
    void OnCreate() override;
    void OnStart() override;
    void OnFrame() override;
    void OnAfterFrame() override;
    void OnDestroy() override;

private:
    struct shakeParam {
        bool bShake = false; // waiting for its start, or running
        float intensity = 0;
        float durTime = 0; // what is left
        float fStart = 0;
        Vector3 v3_changePos{0}; // of the pivot
    };

    struct domoveParam {
        bool bDoMove = false;
        float fDeistance = 0; // taken off the orbit's distance
    };

    // LuaGameCameraBinding.cpp
    static void BindMethods(LuaBinding<LuaGameCamera>& bind);
    static void BindObjectKeys(LuaBinding<LuaGameCamera>& bind);
    static void BindOrbitKeys(LuaBinding<LuaGameCamera>& bind);
    void Lua_Flush(ILuaState& lua, std::optional<bool> smooth);
    void Lua_UseParam(ILuaState& lua);
    void Lua_MaskCamera(float seconds, bool covered, LuaCallback done);
    void TakeTweenTable(ILuaState& lua, int index);

    void LevelPivot();
    void FaceDirectionTarget();
    void MovePivotToTarget();

    void ArmShake(float fDelay);
    Routine WaitShake(float intensity, float seconds, float fDelay);
    Routine WaitPresetShake(int type, float fDelay, float seconds);
    void StepShake();
    void UseLinearMove(float seconds, float delay);
    Routine WaitBackPoint(float fDelay);

    // One for all game cameras: whichever fade ends next calls it.
    inline static LuaCallback _funIdxMaskCamera;

    CameraCastType m_Type = CameraCastType::Normal;
    Ref<SceneObject> m_Target;
    Ref<SceneObject> dir_Target;
    normalInfo m_normalInfo;
    float mo_time = 0.12f;   // seconds of the return from a push-in
    float shake_rate = 0.1f; // the reach of a shake of intensity 1

    Ref<SceneObject> mp_Target; // the pivot
    Ref<Camera> _mainCamera;    // as found at the start
    std::optional<TweenOptions> m_paramTab;
    LuaCallback _pfnMoveStart;
    LuaCallback _pfnMoveComplete;
    shakeParam m_shakeParam;
    domoveParam m_moveParam;
    FadeMask m_MaskParam;
};

} // namespace Vesk
