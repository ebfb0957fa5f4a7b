/*
 * Draws small scenes on the 64 by 64 test screen and reads pixels back to check mesh edits,
 * skinning, static batching and line drawing; primitive shapes and mesh combining are checked on
 * the mesh data alone. A drawing test builds its objects with the RenderTest helpers, renders a
 * frame with Draw or Step, and samples that frame with At. SkinnedQuad supplies the two-bone mesh
 * that the skinning and combining tests share.
 */
#include "platform/render/meshes/Mesh.h"

#include "platform/render/RenderTest.h"
#include "platform/render/meshes/MeshCombiner.h"
#include "platform/render/renderers/LineRenderer.h"
#include "platform/render/renderers/SkinnedMeshRenderer.h"
#include "platform/render/renderers/StaticBatching.h"
#include "support/Near.h"

namespace Vesk::Testing {
namespace {

using MeshTest = RenderTest;

// A unit quad whose upper edge follows bone 1.
std::shared_ptr<Mesh> SkinnedQuad() {
    // The clone takes the edits, so the mesh that PrimitiveMesh handed out stays as it was.
    auto mesh = PrimitiveMesh(Primitive::Quad)->Clone();
    for (Vector3 position : mesh->Positions()) {
        mesh->EditSkin().push_back({{position.y > 0}, {1, 0, 0, 0}});
    }
    // One pose per bone; identity means that a vertex's mesh position is also its position
    // relative to the bone.
    mesh->SetBindPoses(std::array{Math::kIdentityMatrix, Math::kIdentityMatrix});
    return mesh;
}

TEST_F(MeshTest, ClockwiseFacesShowUnmirroredAndEditsReachTheScreen) {
    const auto mesh = std::make_shared<Mesh>();
    // Seen along +z the corners run up, then right, which is clockwise. No colours are given, so
    // the material's white shows unchanged.
    mesh->EditPositions() = {{0, 0, 0}, {0, 1, 0}, {1, 0, 0}};
    mesh->EditIndices() = {0, 1, 2};
    MeshRenderer& renderer = AddQuad(Paint(Color::kWhite));
    renderer.SetMesh(mesh);
    EXPECT_THAT(Draw(0.3f, 0.3f), LooksLike(Color::kWhite));

    mesh->EditColors().assign(3, Color::kRed);
    // The mirror turns the winding round on screen, yet the face must still count as a front face.
    renderer.Owner().SetLocalScale({-1, 1, 1});
    EXPECT_THAT(Draw(-0.3f, 0.3f), LooksLike(Color::kRed));
    EXPECT_THAT(At(0.3f, 0.3f), LooksLike(Color::kBlack));

    mesh->EditPositions().push_back({0, -1, 0}); // the colours no longer fit
    mesh->EditIndices() = {0, 2, 3};
    EXPECT_THAT(Draw(-0.3f, -0.3f), LooksLike(Color::kWhite));
    // The same triangle wound the other way is a back face, hidden until the material is
    // double-sided.
    mesh->EditIndices() = {0, 3, 2};
    EXPECT_THAT(Draw(-0.3f, -0.3f), LooksLike(Color::kBlack));
    renderer.GetMaterial()->SetDoubleSided(true);
    EXPECT_THAT(Draw(-0.3f, -0.3f), LooksLike(Color::kWhite));

    // Four vertices exist, so index 4 is out of range and the mesh must not be drawn at all.
    mesh->EditIndices() = {0, 2, 4};
    Step();
    EXPECT_EQ(Graphics::Statistics().drawCalls, 0);
}

TEST(PrimitiveMeshTest, FacesAndNormalsPointOutwards) {
    // Quad has to stay the last enumerator, or the shapes after it go unchecked.
    for (int shape = 0; shape <= static_cast<int>(Primitive::Quad); ++shape) {
        const Mesh& mesh = *PrimitiveMesh(static_cast<Primitive>(shape));
        const auto& corners = mesh.Indices();
        for (std::size_t i = 0; i < corners.size(); i += 3) {
            const auto at = [&](int corner) { return mesh.Positions()[corners[i + corner]]; };
            const Vector3 normal = mesh.Normals()[corners[i]];
            // The cross product of a clockwise face points at the viewer: (0,1,0) x (1,0,0) =
            // (0,0,-1). The small tolerance lets triangles with almost no area pass.
            ASSERT_GE(Math::Dot(Math::Cross(at(1) - at(0), at(2) - at(0)), normal), -1e-6) << shape;
            ASSERT_GE(Math::Dot(at(0), normal), 0) << shape;
        }
    }
    EXPECT_THAT(PrimitiveMesh(Primitive::Capsule)->LocalBounds().Size(), Near({1, 2, 1}));
}

TEST_F(MeshTest, BonesMoveASkinItsBoundsAndItsBakedCopy) {
    SceneObject& hip = SceneObject::Create("Hip");
    hip.SetPosition({0, 0, 5});
    SceneObject& head = SceneObject::Create("Head", &hip);
    auto& skin = SceneObject::Create("Skin").Add<SkinnedMeshRenderer>();
    // The bones place the vertices, so the owner's distance of 50 must not move the picture.
    skin.Owner().SetPosition({50, 0, 0});
    skin.SetMesh(SkinnedQuad());
    skin.SetBones({&hip, &head});
    skin.SetSharedMaterial(Paint(Color::kRed));
    EXPECT_THAT(Draw(0, 0.3f), LooksLike(Color::kRed));
    EXPECT_THAT(At(0.8f, 0.8f), LooksLike(Color::kBlack));

    head.SetLocalPosition({0.5f, 0.5f, 0});
    EXPECT_THAT(Draw(0.8f, 0.8f), LooksLike(Color::kRed));
    // The upper right corner (0.5, 0.5) follows the head by another (0.5, 0.5) to (1, 1).
    EXPECT_THAT(skin.WorldBounds().Max(), Near({1, 1, 5}));
    // The baked copy is in the owner's space, so x is 1 - 50 = -49.
    EXPECT_THAT(skin.Bake()->LocalBounds().Max(), Near({-49, 1, 5}));

    hip.DestroyNow();
    EXPECT_THAT(Draw(), LooksLike(Color::kBlack));
    // With its bones gone, the skin's bounds fall back to the owner's position.
    EXPECT_THAT(skin.WorldBounds().center, Near({50, 0, 0}));
}

TEST(MeshCombinerTest, JoinsVerticesBonesAndMissingArrays) {
    const auto red = SkinnedQuad();
    red->EditColors().assign(4, Color::kRed);
    // Maps x to 3 - x, so the corner at -0.5 lands at 3.5, the largest x of the joined mesh.
    const Matrix4 mirror = Math::Compose({3, 0, 0}, Math::kIdentity, {-1, 1, 1});
    const auto mesh =
        CombineMeshes(std::array{MeshPart{SkinnedQuad()}, MeshPart{}, MeshPart{red, 0, mirror}});
    EXPECT_EQ(mesh->SubMeshCount(), 1);
    EXPECT_THAT(mesh->LocalBounds().Max(), Near({3.5f, 0.5f, 0}));
    EXPECT_EQ(mesh->Colors().front(), Color::kWhite);
    EXPECT_EQ(mesh->Colors().back(), Color::kRed);
    EXPECT_EQ(mesh->BindPoses().size(), 4u);
    // Vertex 5 is the second of the red part; its bone 1 moves up by the two bones of the first
    // part and becomes 3.
    EXPECT_EQ(mesh->Skin()[5].bones[0], 3);
    EXPECT_THAT(mesh->Normals().back(), Near(Math::kBack));
    // Rebuilding normals from the winding gives the same direction only if the mirrored part had
    // its triangles turned round.
    mesh->RecalculateNormals();
    EXPECT_THAT(mesh->Normals().back(), Near(Math::kBack));
}

TEST_F(MeshTest, AStaticBatchLooksTheSameInFewerCallsAndItsPartsStayTheirOwn) {
    SceneObject& root = SceneObject::Create("Scenery");
    const std::array paints{Paint(Color::kRed), Paint(Color::kGreen)};
    std::vector<MeshRenderer*> quads;
    for (int i = 0; i < 8; ++i) {
        // Centres run from -0.875 to 0.875 in steps of 0.25, so the eight quads fill the width
        // edge to edge in alternating colours.
        quads.push_back(&AddQuad(paints[i % 2], {i / 4.0f - 0.875f, 0, 5}, 0.25f));
        quads.back()->Owner().SetParent(&root);
    }
    Step();
    const std::string before = Graphics::ReadScreen().EncodePng();
    CombineStatic(root);
    Step();
    EXPECT_TRUE(Graphics::ReadScreen().EncodePng() == before);
    // One call per material.
    EXPECT_EQ(Graphics::Statistics().drawCalls, 2);

    // Quad 2 sits at 2/4 - 0.875 = -0.375 and quad 5 at 0.375. Quad 6 at 0.625 shares quad 2's
    // paint and must stay red.
    quads[2]->Owner().DestroyNow();
    quads[5]->GetMaterial()->SetMainColor(Color::kBlue);
    EXPECT_THAT(Draw(-0.375f, 0), LooksLike(Color::kBlack));
    EXPECT_THAT(At(0.375f, 0), LooksLike(Color::kBlue));
    EXPECT_THAT(At(0.625f, 0), LooksLike(Color::kRed));
}

TEST_F(MeshTest, ALineFacesTheCameraAtItsWidth) {
    auto& line = SceneObject::Create("Line").Add<LineRenderer>();
    line.SetSharedMaterial(Paint(Color::kRed));
    line.SetWidth(0.5f, 0.5f);
    line.SetPoints(std::array{Vector3(-1, 0, 5), Vector3(0, 0, 5), Vector3(1, 0, 5)});
    for (Vector3 eye : {Vector3(0, 0, 0), Vector3(0, 4, 8)}) {
        camera->Owner().SetPosition(eye);
        camera->Owner().LookAt({0, 0, 5});
        Step();
        // The line spans the whole width and 0.5 of the view's height of 2: 64 x 16 pixels, from
        // either eye.
        EXPECT_EQ(CountPixels(Graphics::ReadScreen(), Color::kRed), kSize * kSize / 4);
    }
}

} // namespace
} // namespace Vesk::Testing
