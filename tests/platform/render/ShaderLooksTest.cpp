/*
 * Checks the colours that shipped shaders produce from their textures, masks, offsets and tints.
 * Cover fills the view with one quad and returns its material; Halves builds a texture with a
 * different colour on either side; ExpectHalves draws one frame and samples the middle of both
 * sides. A wrong offset, rotation or blend therefore shows up as a swapped or mixed colour.
 */
#include "platform/math/Matrix.h"
#include "platform/render/RenderTest.h"
#include "platform/render/lighting/RenderSettings.h"
#include "platform/render/meshes/Mesh.h"
#include "platform/render/meshes/PrimitiveMesh.h"
#include "platform/render/textures/Texture2D.h"

namespace Vesk::Testing {
namespace {

// What the shipped shaders make of their properties, on a quad that fills the view.
class ShaderLooksTest : public RenderTest {
protected:
    // Centres of the two halves, well away from the seam where filtering could mix the colours.
    static constexpr float kLeft = -0.5f;
    static constexpr float kRight = 0.5f;

    static Material& Cover(std::string_view shader) {
        // An upright face takes nine tenths of the ambient light.
        RenderSettings::Current().ambientLight = Color::kWhite * (1 / 0.9f);
        // Size 2 spans -1 to 1. Returning the shared material lets later changes reach the quad
        // without a copy being made.
        return *AddQuad(Paint(Color::kWhite, shader), {0, 0, 5}, 2).SharedMaterial();
    }

    static std::shared_ptr<Texture2D> Halves(Color left, Color right) {
        Image image(kSize, 1);
        for (int x = 0; x < kSize; ++x) {
            image.SetPixel(x, 0, x < kSize / 2 ? left : right);
        }
        return std::make_shared<Texture2D>(std::move(image));
    }

    void ExpectHalves(Color left, Color right) {
        EXPECT_THAT(Draw(kLeft), LooksLike(left));
        EXPECT_THAT(At(kRight, 0), LooksLike(right));
    }
};

TEST_F(ShaderLooksTest, TerrainMixesItsLayersByTheControlTexture) {
    Material& terrain = Cover("Terrain/Layers");
    terrain.SetTexture("_Layer0", Texture2D::Solid(Color::kRed));
    terrain.SetTexture("_Layer1", Texture2D::Solid(Color::kGreen));
    terrain.SetTexture("_Layer3", Texture2D::Solid(Color::kBlue));
    // With no control texture set, layer 0 covers everything.
    ExpectHalves(Color::kRed, Color::kRed);
    terrain.SetTexture("_Control", Halves({1, 1, 0, 0}, {0, 0, 0, 1}));
    // Two weights of 1 are divided by their sum, giving half red and half green. Alpha is the
    // weight of layer 3.
    ExpectHalves({0.5f, 0.5f, 0, 1}, Color::kBlue);
}

TEST_F(ShaderLooksTest, AMaskStaysPutWhileItsPictureScrolls) {
    Material& map = Cover("Unlit/Masked");
    map.SetMainTexture(Halves(Color::kRed, Color::kGreen));
    map.SetTexture("_Mask", Halves(Color::kWhite, Color::kClear));
    ExpectHalves(Color::kRed, Color::kBlack);
    map.SetTextureOffset("_MainTex", {0.5f, 0});
    // The left side at u = 0.25 now samples the picture at 0.75, which is green. Had the mask
    // moved as well, the left would be black.
    ExpectHalves(Color::kGreen, Color::kBlack);
}

TEST_F(ShaderLooksTest, ADecalCoversTheSurfaceThatItLiesIn) {
    Cover("Unlit");
    // Both quads lie at the same depth, so the decal has to win the tie; its clear half lets the
    // white through.
    Cover("Unlit/Decal").SetMainTexture(Halves(Color::kBlue, Color::kClear));
    ExpectHalves(Color::kBlue, Color::kWhite);
}

TEST_F(ShaderLooksTest, AFlareAddsColourThatHasNoAlpha) {
    Cover("Unlit").SetMainColor(Color::kBlue);
    // Red with alpha 0 must still be added: red plus blue is magenta.
    Cover("FX/Flare").SetMainTexture(Halves({1, 0, 0, 0}, Color::kClear));
    ExpectHalves(Color::kMagenta, Color::kBlue);
}

TEST_F(ShaderLooksTest, AnEffectsTextureTurnsAndItsCutoutThinsIt) {
    Material& smoke = Cover("Effects/Blended");
    smoke.SetMainTexture(Halves(Color::kRed, Color::kGreen));
    // Half a turn followed by a shift of (1, 1) maps (u, v) to (1 - u, 1 - v), so the sides swap
    // and stay within the texture.
    smoke.SetMatrix("_Rotation", Math::Compose({1, 1, 0}, Math::FromEuler(0, 0, 180), Math::kOne));
    ExpectHalves(Color::kGreen, Color::kRed);
    smoke.SetTexture("_Cutout", Halves(Color::kWhite, Color::kClear));
    smoke.SetTextureOffset("_Cutout", {0.5f, 0});
    // The left samples the cutout at 0.25 + 0.5 = 0.75, which is clear; the right wraps round from
    // 1.25 to 0.25, which is white. Turning the cutout along with the picture would swap the two.
    ExpectHalves(Color::kBlack, Color::kRed);
}

TEST_F(ShaderLooksTest, GreyTakesTheColourOut) {
    for (const std::string_view shader : {"Lit", "Unlit"}) {
        Material& material = Cover(shader);
        material.SetMainColor(Color::kGreen);
        material.SetFloat("_GrayFloat", 1);
        const Color shown = Draw();
        EXPECT_THAT(shown, LooksLike({shown.g, shown.g, shown.g, 1})) << shader;
        EXPECT_NEAR(shown.g, 0.59f, kPixelTolerance) << shader;
        // This quad stays in the scene at the depth of the next one; a clear colour keeps it out
        // of the next shader's result.
        material.SetMainColor(Color::kClear);
    }
}

// Two faces of one mesh, one behind the other, as the slopes and gables of a roof that has faded.
TEST_F(ShaderLooksTest, ASeeThroughShapeShowsItsNearestSurfaceAlone) {
    const Mesh& quad = *PrimitiveMesh(Primitive::Quad);
    auto layered = std::make_shared<Mesh>();
    for (const float depth : {0.0f, 0.2f}) {
        for (const Vector3& corner : quad.Positions()) {
            layered->EditPositions().push_back(corner + Vector3{0, 0, depth});
        }
        const auto& normals = quad.Normals();
        layered->EditNormals().insert(layered->EditNormals().end(), normals.begin(), normals.end());
    }
    std::vector<Mesh::Index> indices;
    // The second face's indices skip the first face's vertices to reach its own corners.
    for (const Mesh::Index offset : {0u, static_cast<Mesh::Index>(quad.VertexCount())}) {
        for (const Mesh::Index index : quad.Indices()) {
            indices.push_back(index + offset);
        }
    }
    layered->SetIndices(indices);
    RenderSettings::Current().ambientLight = Color::kWhite * (1 / 0.9f);
    AddQuad(Paint({1, 1, 1, 0.5f}, "Transparent/Diffuse"), {0, 0, 5}, 2).SetMesh(layered);
    // One half-transparent white layer over black gives 0.5; if the rear face showed too, the
    // result would be 0.75.
    EXPECT_THAT(Draw(), LooksLike({0.5f, 0.5f, 0.5f, 1}));
}

} // namespace
} // namespace Vesk::Testing
