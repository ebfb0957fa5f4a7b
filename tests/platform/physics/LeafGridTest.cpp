/*
 * Compares LeafGrid, a shortcut for steep rays, with Bullet's own walk of the same triangle tree.
 * A mesh of hills with a roof is shot at by a dense pattern of rays, and each ray the grid accepts
 * is repeated through the tree. Both results are gathered by Nearest and must be identical, not
 * merely close. Rays the grid declines are counted but not compared.
 */
#include "platform/physics/shapes/LeafGrid.h"

#include "platform/physics/shapes/BulletMath.h"
#include "platform/physics/shapes/CollisionMesh.h"
#include "support/Hills.h"

#include <BulletCollision/CollisionShapes/btBvhTriangleMeshShape.h>
#include <BulletCollision/NarrowPhaseCollision/btRaycastCallback.h>
#include <gtest/gtest.h>

namespace Vesk::Testing {
namespace {

// Back faces are filtered, so a ray from below passes through triangles that face up.
class Nearest : public btTriangleRaycastCallback {
public:
    Nearest(const btVector3& from, const btVector3& to)
        : btTriangleRaycastCallback(from, to, kF_FilterBackfaces) {}

    btScalar reportHit(const btVector3& normal, btScalar fraction, int, int triangle) override {
        hit = {fraction, normal, triangle};
        // Bullet takes the returned fraction as the new limit and reports only nearer triangles
        // after it, so the last hit stored is the nearest. Of two at equal distance the first one
        // tried wins, which makes the order of visiting matter.
        return fraction;
    }

    struct Hit {
        btScalar fraction;
        btVector3 normal;
        int triangle;
    };
    std::optional<Hit> hit;
};

// Hills of 2 by 2 units to a triangle, and a roof over one corner of them.
Triangles HillsUnderARoof(int side) {
    Triangles triangles;
    const int row = side + 1;
    for (int vertex = 0; vertex < row * row; ++vertex) {
        const int x = vertex % row;
        const int z = vertex / row;
        triangles.vertices.push_back(OnHills(2.0f * x - side, 2.0f * z - side));
        // Each vertex past the first row and column closes the square behind it with two triangles
        // facing up. With 25 to a row, vertex 26 adds (0, 25, 26) and (0, 26, 1).
        if (x > 0 && z > 0) {
            const int back = vertex - row;
            triangles.indices.insert(triangles.indices.end(),
                                     {back - 1, vertex - 1, vertex, back - 1, vertex, back});
        }
    }
    // Taken before the roof's vertices are added, so it is the index of the first of them. The
    // order corner, +2, +1 makes the roof face up like the hills.
    const int corner = static_cast<int>(triangles.vertices.size());
    triangles.vertices.insert(triangles.vertices.end(), {{0, 5, 0}, {9, 5, 0}, {0, 5, 9}});
    triangles.indices.insert(triangles.indices.end(), {corner, corner + 2, corner + 1});
    return triangles;
}

// Two misses count as alike. After the first difference the flag silences the rest, as one fault
// could otherwise fail thousands of rays.
void ExpectAlike(const Nearest& grid, const Nearest& walk, bool& differed) {
    const bool alike = grid.hit.has_value() == walk.hit.has_value() &&
                       (!grid.hit || (grid.hit->fraction == walk.hit->fraction &&
                                      grid.hit->normal == walk.hit->normal &&
                                      grid.hit->triangle == walk.hit->triangle));
    if (!alike && !differed) {
        ADD_FAILURE() << "the grid and the walk differ from " << FromBullet(walk.m_from).x << ", "
                      << FromBullet(walk.m_from).z;
    }
    differed = differed || !alike;
}

// Bit for bit, down to the triangle, on edges and corners too, from above and below, straight and
// slanting, where a roof hangs over the ground and past the edges.
TEST(LeafGridTest, RaysMeetWhatTheTreeWalkMeets) {
    constexpr int kSide = 24;
    CollisionMesh mesh(HillsUnderARoof(kSide));
    const LeafGrid grid(mesh.Tree(), mesh.GetTriangles());
    // Added to the far end of a ray 40 units high, so the last one leans by about 45 degrees.
    const Vector3 slants[] = {{0, 0, 0}, {0.3f, 0, -0.2f}, {1.7f, 0, 2.9f}, {-40, 0, 3}};
    int rays = 0;
    int gridded = 0;
    bool differed = false;
    // The mesh ends at 24, so the rays start 1.5 outside it. Steps of 0.25 and 0.75 are exact in
    // binary and land precisely on edges and vertices.
    for (float x = -kSide - 1.5f; x <= kSide + 1.5f; x += 0.25f) {
        for (float z = -kSide - 1.5f; z <= kSide + 1.5f; z += 0.75f) {
            for (const Vector3& slant : slants) {
                for (const float height : {20.0f, -20.0f}) {
                    const btVector3 from = ToBullet(Vector3(x, height, z));
                    const btVector3 to = ToBullet(Vector3(x, -height, z) + slant);
                    // Each search needs its own callback, because a hit shortens the ray for
                    // whatever is tried next.
                    Nearest viaGrid(from, to);
                    Nearest viaWalk(from, to);
                    ++rays;
                    // False means that the grid does not handle this ray, not that the ray missed.
                    if (!grid.Raycast(viaGrid, from, to)) {
                        continue;
                    }
                    ++gridded;
                    mesh.Tree().performRaycast(&viaWalk, from, to);
                    ExpectAlike(viaGrid, viaWalk, differed);
                }
            }
        }
    }
    // Most slant little enough for the grid; the longest never.
    EXPECT_GT(gridded, rays / 2);
    EXPECT_LT(gridded, rays);
}

} // namespace
} // namespace Vesk::Testing
