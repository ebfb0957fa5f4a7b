/*
 * Moves an object from a start to an end in a given time, on a course shaped by a curve. The three
 * public ways to start a flight meet in DoPathEffect, which records it. After that OnPhysicsStep
 * advances the time, Place sets the position for the progress made, and Arrive puts the object on
 * the end point and calls pfnEnd. The curves sit in one static SharedCurves for all components and
 * are taken from the CurvePaths template as flights start.
 */
#include "effects/flights/CurvePathEffect.h"

#include "effects/flights/CurvePaths.h"
#include "platform/animation/ClipPlayer.h"
#include "platform/base/Clock.h"
#include "platform/scene/Declare.h"
#include "resources/ResManager.h"
#include "ui/framework/VUIManager.h"

namespace Vesk {
namespace {

constexpr Vector3 kPickUpOffset{0, 1.5f, 0};
constexpr float kWobble = 1;

// What all flights share. A flight reads the curve of its kind as it flies, so that starting one
// that puts another curve in force changes the course of those under way. A drop keeps its own: the
// one built from heights belongs to the drop that it was built for.
struct SharedCurves {
    TemplateRef curveSet;
    Curve DrawItemSpeedCurve{{0, 0}, {1, 1}};
    Curve AutoDropCurve{
        {0, 1, 3.653f, 3.653f}, {0.38f, 3.1f, -0.165f, -0.165f}, {1, 0, -5.23f, -5.23f}};
    // Serves Trace, TraceStraight and Projectile alike, so with the designers' curves loaded, a
    // Projectile that starts during a Trace bends that Trace too.
    Curve TracePerCurve{{0, 0}, {1, 1}};

    const CurvePaths* Paths() const { return curveSet ? curveSet->Get<CurvePaths>() : nullptr; }
};

// Never destroyed: the template must not outlive the scene's own statics.
SharedCurves& Shared() {
    static auto* curves = new SharedCurves;
    return *curves;
}

// Without a template, or with one that has no CurvePaths, the shared curve stays as it is.
void Adopt(Curve& shared, Curve CurvePaths::*designed) {
    if (const CurvePaths* paths = Shared().Paths()) {
        shared = paths->*designed;
    }
}

// Puts the designers' curve for a flight of this kind in force, where there is one.
void AdoptCurveFor(enumCurveType type) {
    SharedCurves& shared = Shared();
    switch (type) {
    case enumCurveType::DrawDropItem:
        Adopt(shared.DrawItemSpeedCurve, &CurvePaths::DrawSpeedCurve);
        break;
    case enumCurveType::Trace:
        Adopt(shared.TracePerCurve, &CurvePaths::TraceSpeedCurve);
        break;
    case enumCurveType::Projectile:
        Adopt(shared.TracePerCurve, &CurvePaths::ProjectileCurve);
        break;
    case enumCurveType::TraceStraight:
        if (shared.curveSet) {
            // Restores an even pace after a Trace or a Projectile has left its own curve here.
            shared.TracePerCurve = Curve::Linear(0, 0, 1, 1);
        }
        break;
    // DoParabolaoPath sets this curve itself. A drop started directly through DoPathEffect takes
    // whichever was set last.
    case enumCurveType::AutoDrop:
        break;
    }
}

const Curve& CurveInForce(enumCurveType type) {
    SharedCurves& shared = Shared();
    switch (type) {
    case enumCurveType::DrawDropItem:
        return shared.DrawItemSpeedCurve;
    case enumCurveType::AutoDrop:
        return shared.AutoDropCurve;
    default:
        return shared.TracePerCurve;
    }
}

// Heights above the end point.
Curve Parabola(float drop) {
    return {{0, drop, 0.61616f, 0.61616f},
            {0.629f, drop * 1.292f, 0.2309f, 0.2309f},
            {1, 0, -6.933f, -6.933f}};
}

// One full swing sideways and one arc upwards. Both are about 0 at progress 0 and 1, so the flight
// joins its end points smoothly; at 0.25 the offset is about (1, 0.71, 0).
Vector3 Wobble(float progress) {
    return Vector3(std::sin(6.28f * progress), std::sin(3.14f * progress), 0) * kWobble;
}

} // namespace

VESK_COMPONENT(CurvePathEffect, Component);

void CurvePathEffect::OnCreate() {
    // One load serves all components. DoPathEffect tries again if there is still no template.
    if (!Shared().curveSet) {
        Shared().curveSet = VUIManager::LoadResource<Template>("Base/pathcurve");
    }
}

void CurvePathEffect::DoPathEffect(SceneObject& object, Vector3 start, Vector3 end,
                                   enumCurveType type, float time, SceneObject* target,
                                   float delay) {
    if (!Shared().curveSet) {
        Shared().curveSet = ResManager::LoadResource<Template>("UI/Base/pathcurve");
    }
    const bool chases = type == enumCurveType::DrawDropItem || type == enumCurveType::Trace;
    _type = type;
    AdoptCurveFor(type);
    if (type == enumCurveType::AutoDrop) {
        _dropCurve = Shared().AutoDropCurve;
    }
    m_transform = &object;
    // A target given for another kind is dropped, which keeps FollowTarget from moving that
    // flight's end.
    m_targetObj = chases ? target : nullptr;
    vec3_startpos = chases ? object.Position() : start;
    vec3_endpos = end;
    dwExecuteTime = time;
    m_fdwStartTime = delay;
    m_fdurateTime = 0;
    // A kind outside the enum counts as finished from the start, so the object does not move and
    // pfnEnd is not called.
    b_Finished = type < enumCurveType::DrawDropItem || type > enumCurveType::Projectile;
    // The flight then ends where it began, but still takes its time and reports its arrival.
    if (chases && target == nullptr) {
        vec3_endpos = vec3_startpos;
    }
    // Fixes the end at once, so there is one even if the target is gone before the first step.
    FollowTarget();
}

void CurvePathEffect::DoParabolaoPath(SceneObject& object, Vector3 start, Vector3 end, float time) {
    const CurvePaths* paths = Shared().Paths();
    // Has to precede DoPathEffect, which copies the shared curve for this flight. Without a
    // designed curve, a fall from y 5 to y 2 uses Parabola(3).
    Shared().AutoDropCurve = paths != nullptr ? paths->AutoDropCurve : Parabola(start.y - end.y);
    DoPathEffect(object, start, end, enumCurveType::AutoDrop, time, nullptr, 0);
}

void CurvePathEffect::DoTraceStraightEffect(SceneObject& object, Vector3 aim, float time,
                                            float delay) {
    // A copy, here and at the end: a handler may start a flight, which replaces it.
    if (const auto handler = pfnStart) {
        handler(aim);
    }
    // The handler may have destroyed this component or the object. The start position is read
    // after it, so a move made by the handler counts.
    if (IsAlive() && object.IsAlive()) {
        object.LookAt(aim);
        DoPathEffect(object, object.Position(), aim, enumCurveType::TraceStraight, time, nullptr,
                     delay);
    }
}

void CurvePathEffect::OnPhysicsStep() {
    if (b_Finished || !m_transform) {
        return;
    }
    FollowTarget();
    m_fdurateTime += Clock::Delta();
    // With a delay of 0.5 and a time of 2, 1.5 seconds after the start give 1 second flown and a
    // progress of 0.5. The target is followed during the delay as well.
    const float flown = m_fdurateTime - m_fdwStartTime;
    if (flown < 0) {
        return;
    }
    // A time of 0 goes straight to the arrival, so there is no division by 0.
    if (flown < dwExecuteTime) {
        Place(flown / dwExecuteTime);
    } else {
        Place(1);
        Arrive();
    }
}

void CurvePathEffect::FollowTarget() {
    if (m_targetObj) {
        const bool isPickUp = _type == enumCurveType::DrawDropItem;
        vec3_endpos = m_targetObj->Position() + (isPickUp ? kPickUpOffset : Math::kZero);
    }
}

void CurvePathEffect::Place(float progress) {
    SceneObject& object = *m_transform;
    const bool isDrop = _type == enumCurveType::AutoDrop;
    const float value = (isDrop ? _dropCurve : CurveInForce(_type)).Evaluate(progress);
    if (isDrop) {
        const Vector3 below = Math::Lerp(vec3_startpos, vec3_endpos, progress);
        // A drop moves evenly across the ground and takes its height from the curve alone. It
        // works in local coordinates, unlike the other kinds.
        object.SetLocalPosition({below.x, vec3_endpos.y + value, below.z});
        return;
    }
    // Unclamped, so that a curve may overshoot: a value of 1.2 on a path of 10 units puts the
    // object at 12.
    object.SetPosition(Math::LerpUnclamped(vec3_startpos, vec3_endpos, value));
    if (_type == enumCurveType::Trace) {
        object.LookAt(vec3_endpos);
    } else if (_type == enumCurveType::DrawDropItem) {
        // The line above sets the position afresh in each step, so the wobble does not add up.
        object.SetPosition(object.Position() + Wobble(progress));
        if (auto* idleMotion = object.Get<ClipPlayer>()) {
            idleMotion->SetEnabled(false);
        }
    }
}

void CurvePathEffect::Arrive() {
    // Set before the handler runs, because the handler may start a new flight, which clears it
    // again.
    b_Finished = true;
    if (_type == enumCurveType::AutoDrop) {
        // The curve need not end exactly on the end point, so the object is put there.
        m_transform->SetLocalPosition(vec3_endpos);
    } else {
        m_transform->SetPosition(vec3_endpos);
    }
    if (const auto handler = pfnEnd) {
        handler();
    }
}

} // namespace Vesk
