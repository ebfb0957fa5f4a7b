/*
 * Refines a path after the search and works out which forms of its data a step may rely on.
 * ConvertPath compares forms as bits and lays points on the nodes when the wanted points are
 * missing; the steps then rewrite those points in place. All of them go through MeshUnder, so a
 * failed path, or one whose nodes belong to a rebuilt tile, keeps its data as it is.
 */
#include "platform/navigation/PathSteps.h"

#include "platform/navigation/Navigation.h"
#include "platform/navigation/mesh/NavMesh.h"
#include "platform/scene/Declare.h"

namespace Vesk {

namespace {

// The mesh on which the path can be refined; null when there is nothing to refine.
NavMesh* MeshUnder(const PathRequest& path) {
    if (path.HasFailed() || path.nodes.empty() || path.points.empty()) {
        return nullptr;
    }
    NavMesh* mesh = Navigation::CurrentMesh();
    return mesh && mesh->Contains(path.nodes) ? mesh : nullptr;
}

PathForms WithLooseForms(PathForms forms) {
    if (forms & PathForm::kStrictNodes) {
        forms |= PathForm::kNodes;
    }
    if (forms & PathForm::kStrictPoints) {
        forms |= PathForm::kPoints;
    }
    return forms;
}

} // namespace

VESK_COMPONENT(FunnelStep, Component);

PathForms ConvertPath(PathRequest& path, PathForms available, PathForms wanted) {
    available = WithLooseForms(available);
    if (available & wanted) {
        return available & wanted;
    }
    // Strict nodes (2) were widened to 3 above, so they derive both kinds of points (12), and a
    // caller that wants 8 gets 8.
    PathForms derived = available & PathForm::kNodes ? PathForm::kPoints : PathForm::kNone;
    if (available & PathForm::kStrictNodes) {
        derived |= PathForm::kStrictPoints;
    }
    NavMesh* mesh = MeshUnder(path);
    if (mesh && (derived & wanted)) {
        mesh->PlacePointsOnNodes(path);
    }
    return derived & wanted;
}

void SnapEndsStep::Apply(PathRequest& path, PathForms) {
    NavMesh* mesh = MeshUnder(path);
    if (!mesh) {
        return;
    }
    // A path within one node has one point, and the start and the end need one each.
    if (path.points.size() == 1) {
        path.points.emplace_back();
    }
    path.points.front() =
        Navigation::SnapToGround(mesh->ClosestPoint(path.nodes.front(), path.start));
    path.points.back() = Navigation::SnapToGround(mesh->ClosestPoint(path.nodes.back(), path.end));
}

void FunnelStep::Apply(PathRequest& path, PathForms) {
    NavMesh* mesh = MeshUnder(path);
    if (!mesh) {
        return;
    }
    mesh->Straighten(path);
    // Straighten leaves at least two points, so the subtraction can't wrap; the ends keep their
    // heights.
    for (Vector3& point : std::span(path.points).subspan(1, path.points.size() - 2)) {
        point = Navigation::SnapToGround(point);
    }
}

} // namespace Vesk
