/*
 * Decides whether two shapes lie within a gap of each other, using Bullet's GJK solver. Touches
 * arranges the pair so that its own shape is convex and places it in the other's frame. A convex
 * partner takes one distance test; a mesh hands over its nearby triangles, and each is tested as a
 * small convex shape.
 */
#include "platform/physics/shapes/Shape.h"

#include "platform/physics/shapes/BulletShape.h"

#include <BulletCollision/CollisionShapes/btTriangleShape.h>
#include <BulletCollision/NarrowPhaseCollision/btGjkEpa2.h>

namespace Vesk {

namespace {

struct PlacedConvex {
    const btConvexShape& shape;
    btTransform pose;
};

// The solver measures between the cores, without their margins, so the margins are added back:
// with margins of 0.5 and 0 and a gap of 0.02, cores 0.52 apart still count. If it finds no
// distance, only a reported penetration counts as touching.
bool AreWithin(const PlacedConvex& first, const PlacedConvex& second, float gap) {
    btGjkEpaSolver2::sResults result;
    const bool coresAreApart = btGjkEpaSolver2::Distance(&first.shape, first.pose, &second.shape,
                                                         second.pose, btVector3(1, 0, 0), result);
    if (!coresAreApart) {
        return result.status == btGjkEpaSolver2::sResults::Penetrating;
    }
    return result.distance <= first.shape.getMargin() + second.shape.getMargin() + gap;
}

// Tests a convex shape, placed in a mesh's frame, against the triangles that it is given.
class TriangleTouch : public btTriangleCallback {
public:
    TriangleTouch(const PlacedConvex& convex, float gap) : _convex(convex), _gap(gap) {}

    bool IsFound() const { return _isFound; }

    void processTriangle(btVector3* corners, int, int) override {
        // The mesh can't be told to stop, so triangles after the first match are skipped here.
        if (!_isFound) {
            btTriangleShape triangle(corners[0], corners[1], corners[2]);
            // A triangle shape starts with a margin of its own, which would widen the gap.
            triangle.setMargin(0);
            _isFound = AreWithin(_convex, {triangle, btTransform::getIdentity()}, _gap);
        }
    }

private:
    const PlacedConvex& _convex;
    float _gap;
    bool _isFound = false;
};

} // namespace

bool Shape::Touches(const Shape& other, float gap) const {
    if (kind == Kind::Mesh) {
        // Swaps the two so that the mesh is the other one. This recurses once at most, as two
        // meshes end here.
        return other.kind != Kind::Mesh && other.Touches(*this, gap);
    }
    BulletShape own(*this);
    BulletShape others(other);
    const PlacedConvex convex{static_cast<btConvexShape&>(own.Get()),
                              PoseOf(other).inverseTimes(PoseOf(*this))};
    if (other.kind != Kind::Mesh) {
        return AreWithin(
            convex, {static_cast<btConvexShape&>(others.Get()), btTransform::getIdentity()}, gap);
    }
    btVector3 min;
    btVector3 max;
    convex.shape.getAabb(convex.pose, min, max);
    // Without the padding, a triangle beyond the box but within the gap would never be handed
    // over.
    const btVector3 padding(gap, gap, gap);
    TriangleTouch touch(convex, gap);
    static_cast<btConcaveShape&>(others.Get())
        .processAllTriangles(&touch, min - padding, max + padding);
    return touch.IsFound();
}

} // namespace Vesk
