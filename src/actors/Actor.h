#pragma once

#include "host/tables/Util.h"
#include "world/entities/Entity.h"

#include <memory>
#include <optional>
#include <span>
#include <vector>

namespace Vesk {

class ActorCastMove;
class ActorMovementCtrl;
class Animator;
class SkinnedMeshRenderer;
enum class ForceMode;
enum class ShapeType : int;

// A character: an entity with an animated skeleton and exchangeable mesh parts, that walks along
// paths and dashes. Each topic has a source file, with the functions that it gives the scripts.
class Actor : public Entity {
public:
    using MeshPart = std::vector<Ref<SkinnedMeshRenderer>>;

    // The script's functions for one move. Each is called with the actor.
    struct MoveCallbacks {
        LuaCallback pfnMoveStop;
        LuaCallback pfnMoveStart; // also gets the path's points and its time
        LuaCallback pfnMoveUpdate;
    };

    static constexpr float kDefaultTransition = 0.2f;

    static void Describe(Fields<Actor>& fields);
    static void Bind(LuaBinding<Actor>& bind);

    Actor();
    ~Actor() override;

    // Once the skeleton hangs under it. The animator may be none.
    void Init(Animator* animator);
    // Lets it walk and dash, with or without a skeleton.
    void InitMoveCtrl();

    // Skinned meshes are left alone: SetSkinVisible is for those.
    void SetVisible(bool visible) override;
    void SetSkinVisible(bool visible);
    void SetAllChildrenVisible(bool visible);
    void Talk(std::string_view text, float seconds);

    // ActorAnimation.cpp. Without an animator these do nothing.

    Animator* GetAnimator() const;
    // The transition and the start time are fractions of the state's length.
    void PlayAnim(std::string_view name, float fSpeed = 1, LuaCallback pfnOnEnd = {},
                  float transitionDuration = kDefaultTransition, float fStartTime = 0);
    // Clips send this event at their end.
    void EvtAnim();
    void SetAnimCtrl(std::string_view name);
    // Plays another clip in place of the controller's clip of that name.
    void SetAnimClip(std::string_view clip, std::string_view newClipPath);
    // Restarts the animator; a running move goes on showing.
    void Rebind();

    // ActorWalking.cpp

    ActorMovementCtrl* GetMovementCtrl() const { return _movementCtrl.get(); }
    bool IsMoving() const { return _bMoving; }
    // A new speed holds from the next path on.
    float GetSpeed() const { return _speed; }
    void SetSpeed(float speed);
    // Until the move stops, it keeps its facing.
    void SetLockDir(bool locked);
    // The value of the animator's "nMove" while it moves.
    int MoveMethod() const { return _dwMMethod; }
    void SetMoveMethod(int method);

    // The move begins when its path has been found, in a later frame. With the height query, a
    // destination without ground is refused and a running move goes on.
    void MoveTo(Vector3 destination, bool bQueryHeight, MoveCallbacks callbacks = {});
    // Asks for a new path to the last destination; only the start function is replaced.
    void RepeatMove(LuaCallback pfnMoveStart);
    // Also drops a path that is still being looked for.
    void MoveStop(bool bCall);
    // The point that far in front of an entity of the main scene, seen from here.
    std::optional<Vector3> MoveToEntity(int dwEntityID, float dis) const;

    // ActorPushing.cpp

    void StopCastMove();
    // Adds or removes a rigid body; one that is there already is left as it is.
    void ActRigidbody(bool bAct, bool bFreeze);
    void TryForceAtDirection(float fStrength, Vector3 vDir, ForceMode forceType);

    // ActorParts.cpp

    void BuildBoneMap();
    void ClearBones() { _bones.clear(); }
    SceneObject* GetBone(std::string_view name) const;
    // The bone that the end of an effect's path names, after its last "_".
    SceneObject* TryGetBone(std::string_view path) const;

    // Replaces the part by the skinned meshes of a template; an empty path only removes it.
    bool SetMeshPart(std::string_view partName, std::string_view resPath);
    // The same, taking the skinned meshes out of that object.
    bool SetMeshPart(std::string_view partName, SceneObject& pSkinMeshes);
    // Empty for an unknown part.
    std::vector<SkinnedMeshRenderer*> GetMeshPart(std::string_view partName) const;
    void RemoveMeshPart(std::string_view partName);
    // Also stops the animator, until a part is set.
    void ClearMeshPart();
    // The parts, and whatever hung on the old bones, must be set again afterwards.
    bool ChangeSkeleton(std::string_view skeletonPath);

    // These two reach the skinned meshes only.
    void SetLayer(int dwLayer) override;
    void ChangeMaterialProperty(ILuaState& lua) override;

    // ActorEffects.cpp. An effect sits on the bone that its path names, and is not played without.

    void PlayEffect(std::string_view name, float fDelay, bool bWorldPos, float fExistTime,
                    float fDistance) override;
    void PlayWorldEffect(std::string_view name, float fDelay, float fExistTime,
                         float fDistance) override;
    // A missile from the bone to that point.
    void PlayTraceEffect(Vector3 vec_aimPos, std::string_view name, float fSpeed, float fDelay);

    // Afterimages, at steps of distance or of time. An empty name keeps the default shader.
    void DoUniqueEfffectByDis(float fl_time, float deltaDis, float fMeshTime, Color color,
                              std::string_view strShader);
    void DoUniqueEfffectByTime(float fl_time, float deltaTime, float fMeshTime, Color color,
                               std::string_view strShader);
    // The last parameter moves the mark's origin; SkillActionAreaMesh has the others.
    void DrawSkillArea(ShapeType type, float lastTime, float param1, float param2, float param3,
                       float param4);

    void AttachWeaponTrail(SceneObject* objTrail, std::string_view szBoneName);
    void DettachWeaponTrail();
    void ActiveTrail(float fTime, float fDelay);
    void DeactiveTrial();

protected:
    void OnFrame() override;
    void OnPrefetch() const override;
    void OnDestroy() override;

private:
    struct MoveInfo : MoveCallbacks {
        Vector3 vDstPos{0};
    };

    static void BindAnimation(LuaBinding<Actor>& bind);
    static void BindWalking(LuaBinding<Actor>& bind);
    static void BindPushing(LuaBinding<Actor>& bind);
    static void BindParts(LuaBinding<Actor>& bind);
    static void BindEffects(LuaBinding<Actor>& bind);

    void Call_Update();
    void RotateToDir(Vector3 dir);

    void TakeAnimator(Animator* animator);
    void SetMoveParameter(int value);

    void RequestPath();
    void OnPathComplete(std::span<const Vector3> paths, float fUseTime);
    void CallOnMoveStart(std::span<const Vector3> paths, float fUseTime);
    void MoveUpdate();

    std::vector<SkinnedMeshRenderer*> Skins() const;
    void Wear(SkinnedMeshRenderer& skin);

    ActorEffect* CreateEffect(std::string_view name) const;

    float _speed = 6.5f;
    int _dwMMethod = 2;
    bool _bMoving = false;
    float _fUpdateInterval = 0.1f; // for the scripts' own use
    MoveInfo _moveInfo;
    std::unique_ptr<ActorMovementCtrl> _movementCtrl;
    Ref<ActorCastMove> _castMover;

    Ref<Animator> _animator;
    LuaCallback _pfnOnEnd;

    BoneMap _bones;
    std::map<std::string, MeshPart, std::less<>> _meshparts;
    bool _hasHadParts = false; // a skeleton that is dressed already goes on moving without any
};

} // namespace Vesk
