#pragma once

#include "platform/base/Ref.h"
#include "platform/math/Vector.h"
#include "platform/navigation/PathRequest.h"

#include <functional>
#include <memory>
#include <span>
#include <vector>

namespace Vesk {

class SceneObject;

// Walks one object along paths of the navigation mesh: by a timetable, on the ground and facing its
// way. It reads and writes the local pose. Its statics answer everybody's questions about paths.
class ActorMovementCtrl {
public:
    // Any of these may reset or restart the controller.
    using PFNPathFindResult = std::function<void(std::span<const Vector3> points, float seconds)>;
    using PFNActorMoveUpdate = std::function<void()>;
    using PFNActorMoveEnd = std::function<void()>;

    // Gets no points when there is no path, or when its ends are the same.
    using PFNPathFinded = std::function<void(std::span<const Vector3> points)>;

    // From now on, every request avoids closed doors.
    static void SetWalkTag();
    // Answers in a later frame.
    static void PathFind(Vector3 vStart, Vector3 vEnd, PFNPathFinded pfnPathFinded);
    // Whether both points are within the distance of a node, and those two are connected.
    static bool IsPathPossible(Vector3 v1, Vector3 v2, float distance);
    // As scripts get a path: x1, y1, z1, x2 and so on.
    static std::vector<float> Flatten(std::span<const Vector3> points);

    explicit ActorMovementCtrl(SceneObject& target);
    ActorMovementCtrl(const ActorMovementCtrl&) = delete;

    // The present path is followed until the new one arrives; only the latest request counts. One
    // that fails calls nothing, and ends the present path.
    void MoveTo(Vector3 vDstPos, PFNPathFindResult pfnOnFind, PFNActorMoveEnd pfnOnEnd,
                PFNActorMoveUpdate pfnMoveUpdate);
    void Update(float deltaTime);
    // Asks the cache for the path, ahead of an update.
    void PrefetchPath() const;
    // Forgets the path, the request, the callbacks and the locked direction.
    void ResetDeFault();

    float Speed() const { return m_fSpeed; }
    // For the next path. Without a positive speed the target stays where it is.
    void SetSpeed(float speed) { m_fSpeed = speed > 0 ? speed : 0; }
    // The share of the remaining turn that is done in a second.
    float RotateSpeed() const { return m_fRotateSpeed; }
    void SetRotateSpeed(float speed) { m_fRotateSpeed = speed; }

    bool bLockDir = false;
    bool bMount = false; // tilts with the slope of its way, as a mount does

private:
    // The request that is outstanding. Its answer holds it weakly, so dropping it ignores that.
    struct Search {
        Vector3 goal;
    };

    // Queues a request with the shared settings; its answer has been post-processed.
    static void Request(Vector3 start, Vector3 end, std::function<void(PathRequest&)> onComplete);

    void OnPathComplete(const PathRequest& path);
    void ProcessPath(std::span<const Vector3> OriginPathPoints);
    bool IsPathTooShort() const;
    Vector3 lerpByTime(float deltaTime);
    void TurnTowards(Vector3 point, float deltaTime);
    void ReportProgress();
    void EndPath();

    inline static TagMask traversableTags = kAllTags;

    Ref<SceneObject> _target;
    float m_fSpeed = 6.5f;
    float m_fRotateSpeed = 5.5f;
    std::shared_ptr<Search> _search;

    Vector3 _goal{0}; // of the path being followed, as it was asked for
    std::vector<Vector3> m_pathList;
    std::vector<float> m_timeList; // when each point is reached
    float m_curUseTime = 0;
    float m_moveUpdateTimes = 0;

    PFNPathFindResult pfnFindResult;
    PFNActorMoveUpdate m_pfnMoveUpdate;
    PFNActorMoveEnd pfnMoveEnd;
};

} // namespace Vesk
