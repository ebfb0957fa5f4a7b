/*
 * Casts a ray at each primitive in turn and expects it to stop at the surface of the drawn mesh's
 * bounds, so collider and mesh must agree in size and place.
 */
#include "platform/physics/Primitives.h"

#include "platform/physics/Physics.h"
#include "platform/render/renderers/MeshRenderer.h"
#include "platform/scene/SceneObject.h"
#include "support/AppTest.h"

namespace Vesk::Testing {
namespace {

using PrimitivesTest = AppTest;

TEST_F(PrimitivesTest, EachColliderIsHitWhereItsMeshIs) {
    Start();
    for (int number = 0; number <= static_cast<int>(Primitive::Quad); ++number) {
        const auto shape = static_cast<Primitive>(number);
        SceneObject& object = CreatePrimitive(shape);
        // A quad is flat and would be edge-on to a ray from above, so it is approached from its
        // front.
        const Vector3 side = shape == Primitive::Quad ? Math::kBack : Math::kUp;
        const auto hit = Physics::Raycast({side * 5.0f, -side}, 10);
        ASSERT_TRUE(hit) << object.Name();
        const Bounds bounds = object.Get<MeshRenderer>()->WorldBounds();
        EXPECT_NEAR(hit->distance, 5 - Math::Dot(bounds.extents, side), 1e-3) << object.Name();
        object.DestroyNow();
    }
}

} // namespace
} // namespace Vesk::Testing
