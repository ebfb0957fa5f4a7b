#pragma once

namespace Vesk {

// The vocabulary of a skill action. The scripts know the values by number.
namespace SkillEnum {

// clang-format off
enum class AKeyType {
    None, Damage, Fend, HitDown, Float, Effect, CameraShake, CameraMove, PSound, FlashWhite,
    PSoundTarget, ForceMove, Coma, Unique, Trigger, Lightning, Gather, Buff,
    ActArea = 20, Trail,
    Slow = 30, Hold, Freeze,
};

enum class ActionType {
    Wait = 10, Move = 20, SMove = 30, Proxy = 90, Normal = 100, Hurt = 1000,
    Float = 2002, HitDown, Coma, Fend,
    FixPos = 3001, MvStright, Projectile, Bullet,
    Dead = 10000,
};
// clang-format on

enum class EffectType { BindSelf, BindTarget, WorldSelf, WorldTarget, WorldDistance, TraceTarget };
enum class enumMoveType { normal, tracePos, traceTarget, flashmove };
enum class ASyncType { C2SB, SB2C = C2SB, C2SN, None };
enum class ShapeType { None, Circle, Point, Fan, Rect, WorldPos };
enum class ActorState { Unknow, Idle, Ride, Fight = 50, ModelChange = 55, Dead = 100 };

} // namespace SkillEnum

} // namespace Vesk
