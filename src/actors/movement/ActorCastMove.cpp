/*
 * Slides an object along a straight line within a time window. CastMove checks the whole way first
 * and stores it; OnFrame then places the object from the stored start, direction and distance, so
 * frame lengths do not add up to an error. m_fSpeed doubles as the switch: any value but 0 means
 * that a dash is running.
 */
#include "actors/movement/ActorCastMove.h"

#include "actors/movement/ActorMovementCtrl.h"
#include "effects/flights/CurvePaths.h"
#include "platform/base/Clock.h"
#include "platform/base/Log.h"
#include "platform/physics/Physics.h"
#include "platform/scene/Declare.h"

namespace Vesk {
namespace {

constexpr float kShortestTime = 0.001f;
constexpr float kGapToWall = 0.65f;
constexpr float kShortestWayToWall = 0.8f;
constexpr float kGroundProbeHeight = 20;
constexpr float kFarthestNode = 20;

// Fetched for each dash, so a changed template counts from the next one on.
Curve CurrentDistanceCurve() {
    const TemplateRef& source = ActorCastMove::pathPrefab;
    const auto* curves = source ? source->Get<CurvePaths>() : nullptr;
    return curves != nullptr ? curves->ForceMoveCurveDis : Curve::Linear(0, 0, 1, 1);
}

} // namespace

VESK_COMPONENT(ActorCastMove, Component);

std::optional<float> ActorCastMove::CastMove(float fSpeed, float fStart, float fEnd) {
    Stop();
    const float window = fEnd - fStart;
    // Written as a negated comparison so that a window that is not a number is refused too.
    if (!(window > kShortestTime)) {
        Log::Warning("Cast Move Failed fEnd Time Less fStart Time!!!");
        return std::nullopt;
    }
    const float speed = std::abs(fSpeed);
    m_fDistance = speed * window;
    m_vDirection = Owner().Forward() * Math::Sign(fSpeed);
    m_vStartPos = Owner().LocalPosition();
    if (!Math::IsFinite(m_fDistance) || !StopShortOfWall()) {
        return std::nullopt;
    }
    m_vEndPos = m_vStartPos + m_vDirection * m_fDistance;
    DropEndToGround();
    if (!ActorMovementCtrl::IsPathPossible(m_vStartPos, m_vEndPos, kFarthestNode)) {
        return std::nullopt;
    }
    distanceCurve = CurrentDistanceCurve();
    m_fBegin = Clock::PreciseTime();
    m_fStart = fStart;
    m_fEnd = fEnd;
    // Set last, after all checks, so a refused dash stays idle. With speed 10 over 0.5 seconds and
    // a wall 3.65 away, the distance is cut from 5 to 3: scripts are told 0.3, but the slide takes
    // 0.5.
    m_fSpeed = speed;
    // Scripts rely on this: a wall shortens the time that they are told, but not the motion's.
    return speed > 0 ? m_fDistance / speed : window;
}

bool ActorCastMove::StopShortOfWall() {
    const auto wall =
        Physics::Raycast({m_vStartPos, m_vDirection}, m_fDistance, MaskOf(HLayerMask::Wall));
    if (!wall) {
        return true;
    }
    m_fDistance = wall->distance - kGapToWall;
    // With the gap taken off, a wall nearer than 1.45 refuses the dash.
    return m_fDistance >= kShortestWayToWall;
}

void ActorCastMove::DropEndToGround() {
    // Starts above the end so that rising ground is found as well. Without a hit the end keeps its
    // height.
    const Ray down(m_vEndPos + Math::kUp * kGroundProbeHeight, Math::kDown);
    if (const auto hit = Physics::Raycast(down, Physics::kUnlimited, MaskOf(HLayerMask::Ground))) {
        m_vEndPos = hit->point;
    }
}

void ActorCastMove::OnFrame() {
    if (m_fSpeed == 0) {
        return;
    }
    const auto elapsed = static_cast<float>(Clock::PreciseTime() - m_fBegin);
    if (elapsed < m_fStart) {
        return;
    }
    if (elapsed >= m_fEnd) {
        Stop();
        // The slide itself follows the straight line, so the drop to the ground happens here, in
        // the last step.
        Owner().SetLocalPosition(m_vEndPos);
        return;
    }
    // With a window from 0.2 to 0.7, an elapsed time of 0.45 is half of the time; an even curve
    // then puts the object half the distance along.
    const float share = distanceCurve.Evaluate(Math::InverseLerp(m_fStart, m_fEnd, elapsed));
    // A curve that overshoots would lead into the wall.
    if (share <= 1) {
        Owner().SetLocalPosition(m_vStartPos + m_vDirection * (share * m_fDistance));
    }
}

} // namespace Vesk
