/*
 * Cuts a mesh of triangles in two along a plane and closes both halves. Cut lets Split sort each
 * face into the front or back fragment, dividing those that straddle the plane, and collects the
 * seam that each divided face leaves. JoinIntoOutlines groups the seams that meet, and Close fills
 * each group with new faces on both sides. Seams are matched by their exact positions, so the
 * grouping depends on Crossing giving the same bits for two faces that share an edge.
 */
#include "platform/shatter/Fragment.h"

#include "platform/math/Plane.h"

#include <map>
#include <numeric>

namespace Vesk {
namespace {

using Corner = Fragment::Corner;
using Face = Fragment::Face;

// The line along which a face was cut, in the direction that the front part's outline runs.
struct Seam {
    Corner from;
    Corner to;
    // Taken from the face that was cut, so one closing surface can mix several materials.
    int material;
};

// Always worked out from the same end, so that the faces on an edge agree to the last bit.
Corner Crossing(const Corner& front, const Corner& back, const Plane& plane) {
    // The front distance is above zero and the back one is not, so the two always differ. With
    // distances of 3 and -1, t is 0.75.
    const float t = Math::InverseLerp(plane.SignedDistance(front.position),
                                      plane.SignedDistance(back.position), 0);
    return {Math::Lerp(front.position, back.position, t),
            Math::Normalized(Math::Lerp(front.normal, back.normal, t)),
            Math::Lerp(front.uv, back.uv, t), Math::Lerp(front.color, back.color, t)};
}

// A triangle, or what is left of one on one side of a plane.
class Polygon {
public:
    void Add(const Corner& corner) { _corners[_count++] = corner; }

    void AppendTo(Fragment& fragment, const Face& original) const {
        // A fan from the first corner: four corners give the triangles 0-1-2 and 0-2-3, and an
        // empty polygon gives none.
        for (std::size_t i = 2; i < _count; ++i) {
            fragment.faces.push_back(
                {{_corners[0], _corners[i - 1], _corners[i]}, original.material, original.isFresh});
        }
    }

    bool IsEmpty() const { return _count == 0; }

private:
    // Four are enough: a cut triangle leaves one corner on one side and two on the other, and each
    // side gains the two crossings.
    std::array<Corner, 4> _corners;
    std::size_t _count = 0;
};

std::optional<Seam> Split(const Face& face, const Plane& plane, Fragment& front, Fragment& back) {
    Polygon frontPart;
    Polygon backPart;
    Seam seam{.material = face.material};
    for (std::size_t i = 0; i < 3; ++i) {
        const Corner& corner = face.corners[i];
        const Corner& next = face.corners[(i + 1) % 3];
        // A corner exactly on the plane counts as behind it. The test for the next corner must
        // treat zero the same way, or crossings would be missed or doubled.
        const bool inFront = plane.SignedDistance(corner.position) > 0;
        (inFront ? frontPart : backPart).Add(corner);
        if (inFront == (plane.SignedDistance(next.position) > 0)) {
            continue;
        }
        // Going round the face, the outline leaves the front once and returns once, so each end is
        // set once. With only the first corner in front, the front part is that corner, from, to,
        // and the back part is from, the other two corners, to.
        Corner& crossing = inFront ? seam.from : seam.to;
        crossing = inFront ? Crossing(corner, next, plane) : Crossing(next, corner, plane);
        frontPart.Add(crossing);
        backPart.Add(crossing);
    }
    frontPart.AppendTo(front, face);
    backPart.AppendTo(back, face);
    return frontPart.IsEmpty() || backPart.IsEmpty() ? std::nullopt : std::optional(seam);
}

// Seams that touch form one outline: a cut through two legs leaves two.
std::map<std::size_t, std::vector<Seam>> JoinIntoOutlines(const std::vector<Seam>& seams) {
    std::vector<std::size_t> leaders(seams.size());
    std::iota(leaders.begin(), leaders.end(), 0);
    const auto leaderOf = [&](std::size_t seam) {
        while (leaders[seam] != seam) {
            // Halves the path on the way up, which keeps later searches short.
            leaders[seam] = leaders[leaders[seam]];
            seam = leaders[seam];
        }
        return seam;
    };

    std::map<std::array<float, 3>, std::size_t> seamAt;
    for (std::size_t seam = 0; seam < seams.size(); ++seam) {
        for (const Vector3& end : {seams[seam].from.position, seams[seam].to.position}) {
            // Yields the first seam that had an end at this point, or this seam itself if the
            // point is new.
            const std::size_t other = seamAt.insert({{end.x, end.y, end.z}, seam}).first->second;
            const std::size_t leader = leaderOf(other);
            leaders[leaderOf(seam)] = leader;
        }
    }

    // Keyed by leading seam. If seam 0 runs from a to b, seam 1 from b to c and seam 2 lies apart,
    // the result is 0 with two seams and 2 with one. They keep the order of the faces, not the
    // order along the outline.
    std::map<std::size_t, std::vector<Seam>> outlines;
    for (std::size_t seam = 0; seam < seams.size(); ++seam) {
        outlines[leaderOf(seam)].push_back(seams[seam]);
    }
    return outlines;
}

Face FreshFace(std::array<Corner, 3> corners, Vector3 normal, int material) {
    for (Corner& corner : corners) {
        // One normal for all corners makes the new surface shade flat, while uv and color stay as
        // interpolated.
        corner.normal = normal;
    }
    return {corners, material, true};
}

// Fills an outline with a fan from its middle.
void Close(const std::vector<Seam>& outline, const Plane& plane, Fragment& front, Fragment& back) {
    // An outline has at least one seam, so this never divides by zero.
    const float share = 1 / static_cast<float>(outline.size());
    Corner middle{.color = Color::kClear};
    for (const Seam& seam : outline) {
        // In a closed outline each corner is the start of one seam, so adding only the starts
        // counts it once.
        middle.position += seam.from.position * share;
        middle.uv += seam.from.uv * share;
        middle.color += seam.from.color * share;
    }
    // Each seam makes its own triangle with the middle, so their order does not matter. The front
    // runs from to back to from, against the edge of the cut face beside it, which keeps the
    // winding consistent; the back does the reverse. Each normal points out of its own half.
    for (const Seam& seam : outline) {
        front.faces.push_back(
            FreshFace({middle, seam.to, seam.from}, -plane.normal, seam.material));
        back.faces.push_back(FreshFace({middle, seam.from, seam.to}, plane.normal, seam.material));
    }
}

} // namespace

Bounds Fragment::GetBounds() const {
    std::vector<Vector3> points;
    for (const Face& face : faces) {
        for (const Corner& corner : face.corners) {
            points.push_back(corner.position);
        }
    }
    return Bounds::FromPoints(points);
}

std::pair<Fragment, Fragment> Fragment::Cut(const Plane& plane) const {
    Fragment front;
    Fragment back;
    std::vector<Seam> seams;
    for (const Face& face : faces) {
        if (const auto seam = Split(face, plane, front, back)) {
            seams.push_back(*seam);
        }
    }
    // Waits until all faces are split, as an outline needs all of its seams. A plane that misses
    // the mesh leaves no seams, and one of the two fragments stays empty.
    for (const auto& [leader, outline] : JoinIntoOutlines(seams)) {
        Close(outline, plane, front, back);
    }
    return {std::move(front), std::move(back)};
}

} // namespace Vesk
