/*
 * Turns path requests into movement in two stages. MoveTo queues a search, and its answer becomes
 * a list of points with a matching list of arrival times. Update then advances a clock, looks up
 * the place for that time, turns and moves the object, and ends the path at its last point.
 * Callbacks run in between and may change the controller, so Update tests the target and the path
 * after reporting progress.
 */
#include "actors/movement/ActorMovementCtrl.h"

#include "actors/movement/ModifiersCtrl.h"
#include "host/tables/Util.h"
#include "platform/base/Log.h"
#include "platform/base/Prefetch.h"
#include "platform/navigation/Navigation.h"
#include "platform/scene/SceneObject.h"

namespace Vesk {
namespace {

constexpr int kClosedDoorTag = 2;
// Seconds of path time between two reports of progress.
constexpr float kMoveUpdateInterval = 0.1f;
constexpr float kShortestPath = 0.1f;
constexpr float kGroundTolerance = 0.03f;

// Calls a copy, since the callback may replace itself.
template <typename Callback, typename... Args>
void Notify(Callback callback, const Args&... args) {
    if (callback) {
        callback(args...);
    }
}

std::optional<NavNode> NodeWithin(Vector3 point, float distance) {
    const std::optional<NavNode> node = Navigation::NearestNode(point);
    return node && Math::Distance(point, node->WorldPosition()) <= distance ? node : std::nullopt;
}

} // namespace

void ActorMovementCtrl::SetWalkTag() {
    // The mask is static, so this affects the requests of every controller and of PathFind. Tag 2
    // is the bit 1 << 2 = 4.
    traversableTags = kAllTags & ~(TagMask{1} << kClosedDoorTag);
}

void ActorMovementCtrl::Request(Vector3 start, Vector3 end,
                                std::function<void(PathRequest&)> onComplete) {
    PathRequest request;
    request.start = start;
    request.end = end;
    request.enabledTags = traversableTags;
    ModifiersCtrl::Instance().RunModifiers(ModifierPass::PreProcess, request);
    Navigation::Request(
        std::move(request), [onComplete = std::move(onComplete)](PathRequest& path) {
            ModifiersCtrl::Instance().RunModifiers(ModifierPass::PostProcessOriginal, path);
            ModifiersCtrl::Instance().RunModifiers(ModifierPass::PostProcess, path);
            onComplete(path);
        });
}

void ActorMovementCtrl::PathFind(Vector3 vStart, Vector3 vEnd, PFNPathFinded pfnPathFinded) {
    Request(vStart, vEnd, [pfnPathFinded = std::move(pfnPathFinded)](const PathRequest& path) {
        std::span<const Vector3> points = path.points;
        if (path.HasFailed()) {
            Log::Info("Oh noes, the target was not reachable{}", path.error);
            points = {};
        } else if (points.size() == 2 && Math::NearlyEqual(points[0], points[1])) {
            points = {};
        }
        Notify(pfnPathFinded, points);
    });
}

bool ActorMovementCtrl::IsPathPossible(Vector3 v1, Vector3 v2, float distance) {
    const std::optional<NavNode> first = NodeWithin(v1, distance);
    const std::optional<NavNode> second = NodeWithin(v2, distance);
    return first && second && Navigation::AreConnected(*first, *second);
}

std::vector<float> ActorMovementCtrl::Flatten(std::span<const Vector3> points) {
    std::vector<float> numbers;
    for (const Vector3& point : points) {
        numbers.insert(numbers.end(), {point.x, point.y, point.z});
    }
    return numbers;
}

ActorMovementCtrl::ActorMovementCtrl(SceneObject& target) : _target(&target) {
    SetWalkTag();
}

void ActorMovementCtrl::MoveTo(Vector3 vDstPos, PFNPathFindResult pfnOnFind,
                               PFNActorMoveEnd pfnOnEnd, PFNActorMoveUpdate pfnMoveUpdate) {
    pfnFindResult = std::move(pfnOnFind);
    pfnMoveEnd = std::move(pfnOnEnd);
    m_pfnMoveUpdate = std::move(pfnMoveUpdate);
    // Replacing the old search makes its weak pointer expire, so an earlier answer is ignored.
    // Destroying the controller does the same, which keeps the captured this from being used
    // afterwards. It must be set before the request, which takes the new weak pointer.
    _search = std::make_shared<Search>(Search{vDstPos});
    Request(_target->LocalPosition(), vDstPos,
            [this, search = std::weak_ptr(_search)](const PathRequest& path) {
                if (!search.expired()) {
                    OnPathComplete(path);
                }
            });
}

void ActorMovementCtrl::OnPathComplete(const PathRequest& path) {
    _goal = std::exchange(_search, nullptr)->goal;
    m_pathList.clear();
    if (!_target || path.HasFailed() || path.points.empty()) {
        return;
    }
    ProcessPath(path.points);
    Notify(pfnFindResult, m_pathList, m_timeList.back());
}

void ActorMovementCtrl::ProcessPath(std::span<const Vector3> OriginPathPoints) {
    m_pathList.assign(OriginPathPoints.begin(), OriginPathPoints.end());
    // The object may have moved on along its old path while the search ran, so the new path starts
    // from where it is now.
    m_pathList.front() = _target->LocalPosition();
    m_timeList.assign(1, 0);
    for (std::size_t i = 1; i < m_pathList.size(); ++i) {
        const float length = Math::Distance(m_pathList[i - 1], m_pathList[i]);
        // At speed 0 a stretch with some length is never finished, while one of no length takes no
        // time. At speed 6.5, points 13 apart are 2 seconds apart.
        const float secondsAtRest = length > 0 ? Math::kInfinity : 0;
        m_timeList.push_back(m_timeList.back() +
                             (m_fSpeed > 0 ? length / m_fSpeed : secondsAtRest));
    }
    m_curUseTime = 0;
    m_moveUpdateTimes = 0;
}

void ActorMovementCtrl::PrefetchPath() const {
    Prefetch::ForReading(m_pathList.data());
    Prefetch::ForReading(m_timeList.data());
}

void ActorMovementCtrl::Update(float deltaTime) {
    if (IsPathTooShort()) {
        EndPath();
        return;
    }
    m_curUseTime += deltaTime;
    const Vector3 position = lerpByTime(deltaTime);
    ReportProgress();
    if (!_target) {
        return;
    }
    _target->SetLocalPosition(position);
    // The callback may have emptied the path through ResetDeFault, and back() needs an element.
    // Once the time is up, lerpByTime gives the last point exactly, so the path ends even where
    // the ground has another height.
    if (!m_pathList.empty() && Math::NearlyEqual(position, m_pathList.back())) {
        EndPath();
    }
}

bool ActorMovementCtrl::IsPathTooShort() const {
    return m_pathList.size() < 2 ||
           (m_pathList.size() == 2 && Math::Distance(m_pathList[0], m_pathList[1]) < kShortestPath);
}

// Where the target belongs at the present path time. Turns it on the way.
Vector3 ActorMovementCtrl::lerpByTime(float deltaTime) {
    // Finds the first point whose time is still ahead. Points with equal times are passed over
    // together, so the two times around the clock differ and the share divides by no zero. With
    // times 0, 2 and 5 and a clock of 3, next is 2 and the share is 1/3.
    const auto arrival = std::ranges::upper_bound(m_timeList, m_curUseTime);
    if (arrival == m_timeList.end()) {
        return m_pathList.back();
    }
    const auto next = static_cast<std::size_t>(arrival - m_timeList.begin());
    const float share = Math::InverseLerp(m_timeList[next - 1], *arrival, m_curUseTime);
    Vector3 position = Math::Lerp(m_pathList[next - 1], m_pathList[next], share);

    const std::optional<float> ground = Util::QueryHeight(position.x, position.z);
    // Small differences keep the height of the path: at y 1.00, ground at 1.02 changes nothing,
    // and ground at 1.05 lifts the target to it.
    if (ground && std::abs(*ground - position.y) > kGroundTolerance) {
        position.y = *ground;
    }
    if (!bLockDir) {
        TurnTowards(m_pathList[next], deltaTime);
    }
    return position;
}

void ActorMovementCtrl::TurnTowards(Vector3 point, float deltaTime) {
    const Vector3 direction = Math::Normalized(point - _target->LocalPosition());
    if (direction == Math::kZero || m_fSpeed * deltaTime == 0) {
        return;
    }
    // At a rotate speed of 5.5, an update of 0.02 seconds closes 0.11 of the angle that remains,
    // so the turn slows towards its end.
    Quaternion rotation = Math::Slerp(_target->LocalRotation(), Math::LookRotation(direction),
                                      m_fRotateSpeed * deltaTime);
    if (!bMount) {
        // Leaves just the turn about the vertical axis, so the target stays upright on a slope.
        // This shortens the quaternion, hence the normalizing below.
        rotation.x = 0;
        rotation.z = 0;
    }
    _target->SetLocalRotation(Math::Normalized(rotation));
}

void ActorMovementCtrl::ReportProgress() {
    // Gives at most one report per update: after a first step of 0.35 seconds the count is 1, and
    // later updates catch up one at a time. Counting comes before the call, because the callback
    // may reset the count.
    if (m_curUseTime > m_moveUpdateTimes * kMoveUpdateInterval) {
        ++m_moveUpdateTimes;
        Notify(m_pfnMoveUpdate);
    }
}

void ActorMovementCtrl::EndPath() {
    m_pathList.clear();
    // The callbacks belong to the latest move: one that leads elsewhere has not arrived yet.
    if (_search == nullptr || _search->goal == _goal) {
        Notify(pfnMoveEnd);
    }
}

void ActorMovementCtrl::ResetDeFault() {
    // Dropping the search makes a late answer ignored. The old times may stay, since Update looks
    // at the emptied points first.
    _search = nullptr;
    m_pathList.clear();
    m_curUseTime = 0;
    m_moveUpdateTimes = 0;
    bLockDir = false;
    pfnFindResult = nullptr;
    m_pfnMoveUpdate = nullptr;
    pfnMoveEnd = nullptr;
}

} // namespace Vesk
