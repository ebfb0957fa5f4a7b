/*
 * Breaks a scaled box into pieces and checks that they fill its volume, move when pushed and
 * disappear in the end, and that an object without a mesh stays as it was.
 */
#include "platform/shatter/MeshShatter.h"

#include "platform/physics/RigidBody.h"
#include "platform/render/meshes/Mesh.h"
#include "platform/render/meshes/PrimitiveMesh.h"
#include "platform/render/renderers/MeshRenderer.h"
#include "platform/scene/SceneGraph.h"
#include "platform/shatter/ShatterUvMapper.h"
#include "support/AppTest.h"

namespace Vesk::Testing {
namespace {

// Measured from a point far away, so that a hole or a face turned inwards shows.
float VolumeOf(const Mesh& mesh) {
    const auto at = [&](std::size_t i) { return mesh.Positions()[mesh.Indices()[i]] + 10.0f; };
    float volume = 0;
    for (std::size_t i = 0; i < mesh.Indices().size(); i += 3) {
        // Adds the signed volume of the tetrahedron between the origin and the triangle. On a
        // closed mesh the shift by 10 cancels out, but a missing triangle leaves its share in the
        // sum.
        volume += Math::Dot(at(i), Math::Cross(at(i + 1) - at(i), at(i + 2) - at(i))) / 6;
    }
    return volume;
}

using MeshShatterTest = AppTest;

TEST_F(MeshShatterTest, ClosedPiecesAddUpToTheWholeFlyApartAndVanish) {
    Start();
    SceneObject& crate = SceneObject::Create("Crate");
    SceneObject& box = SceneObject::Create("Box", &crate);
    // The volume becomes 1 * 2 * 3 = 6. The negative axis mirrors the box, which would turn its
    // faces inwards if their winding were kept.
    box.SetLocalScale({-1, 2, 3});
    box.Add<MeshRenderer>().SetMesh(PrimitiveMesh(Primitive::Cube));
    crate.Add<ShatterUvMapper>();

    const std::vector<SceneObject*> pieces = crate.Add<MeshShatter>().Shatter({0, -1, 0});
    ASSERT_EQ(pieces.size(), 12u);
    EXPECT_FALSE(crate.IsActive());
    float total = 0;
    for (SceneObject* piece : pieces) {
        const float volume = VolumeOf(*piece->Get<MeshRenderer>()->GetMesh());
        EXPECT_GT(volume, 0);
        total += volume;
        piece->Get<RigidBody>()->AddExplosionForce(10, {0, -1, 0}, 5, 2);
    }
    EXPECT_NEAR(total, 6, 0.01f);

    StepSeconds(0.1f);
    float rise = 0;
    for (SceneObject* piece : pieces) {
        rise += piece->Get<RigidBody>()->Velocity().y;
    }
    EXPECT_GT(rise, 0);
    // The pieces may be gone after this, so the scene is searched and their pointers are left
    // alone.
    StepSeconds(4);
    EXPECT_TRUE(SceneGraph::FindAll<RigidBody>().empty());
}

TEST_F(MeshShatterTest, AnObjectWithoutAMeshIsLeftAlone) {
    SceneObject& ghost = SceneObject::Create("Ghost");
    EXPECT_TRUE(ghost.Add<MeshShatter>().Shatter(Math::kZero).empty());
    EXPECT_TRUE(ghost.IsActive());
}

} // namespace
} // namespace Vesk::Testing
