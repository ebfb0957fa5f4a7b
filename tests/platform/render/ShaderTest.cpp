/*
 * Checks shaders and materials from file to screen: that shipped shaders compile, that broken
 * files and variants are reported, and that material values survive copies and shader swaps. Tests
 * that need their own assets write them under BuiltIn first and then load them by name, without
 * the extension. Failures are checked twice over, by the message in the log and by the magenta
 * that replaces a missing or broken shader. The later tests check dissolving, screen masks and the
 * glow of hidden parts by counting or sampling pixels.
 */
#include "platform/render/materials/Shader.h"

#include "platform/assets/AppPaths.h"
#include "platform/assets/Assets.h"
#include "platform/render/RenderTest.h"
#include "platform/render/gpu/Program.h"
#include "platform/render/textures/Texture2D.h"
#include "support/LogCapture.h"

namespace Vesk::Testing {
namespace {

using ShaderTest = RenderTest;

TEST_F(ShaderTest, EveryShippedShaderCompilesBareAndWithEverythingOn) {
    using enum ProgramVariant::Feature;
    const std::filesystem::path folder = AppPaths::SharedAssets() / "Shaders";
    int count = 0;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
        if (entry.path().extension() != ".shader") {
            continue;
        }
        // A shader's name is its path below the folder without the extension, such as
        // Effects/Additive.
        const std::string name = entry.path().lexically_relative(folder).replace_extension();
        // Loading compiles the bare program; the loop below asks for the one with these features
        // and all switch bits set.
        const auto shader = Shader::Require(name);
        EXPECT_EQ(shader->Name(), name);
        for (unsigned pass = 0; pass < shader->Definition().passes.size(); ++pass) {
            const unsigned features =
                kSkinned | kFog | kShadows | kSoftShadows | kPixelLights | kLightmap | kBlended;
            EXPECT_TRUE(shader->ProgramFor({pass, features, ~0u})) << name;
        }
        ++count;
    }
    // Keeps the test from passing when the folder holds few shaders or none.
    EXPECT_GT(count, 20);
}

TEST_F(ShaderTest, AMaterialWithoutAShaderIsLoud) {
    MeshRenderer& quad = AddQuad(Paint(Color::kGreen));
    EXPECT_THAT(Draw(), LooksLike(Color::kGreen));
    quad.GetMaterial()->SetShader(Shader::Find("No/Such/Shader"));
    EXPECT_THAT(Draw(), LooksLike(Color::kMagenta));
    quad.SetSharedMaterial(nullptr);
    EXPECT_THAT(Draw(), LooksLike(Color::kMagenta));
}

TEST_F(ShaderTest, BadFilesGiveOneLineAndNoAsset) {
    const std::string png = Image(32, 32).EncodePng();
    const struct {
        std::string file;
        std::string bytes;
        std::string complaint;
    } cases[] = {
        {"Syntax.shader", "{}\n---\nvoid main() {\n oops;\n}", "does not compile: 0:4("},
        {"NoCode.shader", "{}", "no code"},
        {"Blend.shader", R"({"extends": "Lit", "passes": [{"blend": "alfa"}]})", "alpha"},
        {"Switch.shader", R"({"extends": "Lit", "switches": {"X": "_Y"}})", "no such property"},
        {"Shaders/Loop.shader", R"({"extends": "Loop"})", "Loop"},
        {"Lost.material.json", R"({"shader": "Nowhere"})", "Nowhere"},
        {"Typo.material.json", R"({"shader": "Lit", "properties": {"_Colr": 1}})", "_Color"},
        {"Cut.png", png.substr(0, png.size() - 30), "cut short"},
        {"Empty.png", "", "PNG or JPEG"},
        {"Half.jpg", "\xFF\xD8\xFF\xDA....", "PNG or JPEG"},
    };
    for (const auto& bad : cases) {
        files.Write("BuiltIn/" + bad.file, bad.bytes);
    }
    for (const auto& bad : cases) {
        // The name ends at the first dot: Lost.material.json is loaded as Lost, while
        // Shaders/Loop.shader keeps its folder.
        EXPECT_FALSE(Assets::Load(bad.file.substr(0, bad.file.find('.')))) << bad.file;
        // Exactly one message per file, so an error that is reported again on the way up fails
        // here.
        EXPECT_THAT(TakeProblems(), testing::ElementsAre(testing::HasSubstr(bad.complaint)));
    }
}

TEST_F(ShaderTest, AVariantThatFailsIsReportedOnceAndDrawsLoud) {
    // The bad word is compiled only when ON is defined, so the file loads cleanly and fails later,
    // when _On switches that variant in.
    files.Write("BuiltIn/Shaders/Late.shader",
                R"({"properties": {"_On": 0}, "switches": {"ON": "_On"}}
---
void main() {
#if defined(VERTEX)
    PlaceVertex();
#elif defined(ON)
    oops;
#else
    Output(vec3(0.0, 0.0, 1.0), 1.0);
#endif
})");
    const auto material = Material::Create("Late");
    AddQuad(material);
    EXPECT_THAT(Draw(), LooksLike(Color::kBlue));
    material->SetFloat("_On", 1);
    // A first frame with the failed variant; the Draw after it is a second one, which must not
    // report the error again.
    Step();
    EXPECT_THAT(Draw(), LooksLike(Color::kMagenta));
    EXPECT_TRUE(TakeError("shader \"Late\": does not compile"));
    EXPECT_FALSE(material->GetShader()->IsSupported());
}

TEST_F(ShaderTest, AMaterialFileShowsItsTextureUprightAndTiled) {
    Image image(2, 2);
    image.Fill(Color::kBlue);
    // Row 1 is the upper row, so yellow is the top left corner of the picture.
    image.SetPixel(0, 1, Color::kYellow);
    files.Write("BuiltIn/Corner.png", image.EncodePng());
    files.Write("BuiltIn/Sign.material.json", R"({"shader": "Unlit", "queue": 2100, "properties":
        {"_Color": "#ff00ff", "_MainTex": {"texture": "Corner", "offset": [0.5, 0]}}})");
    const auto material = Assets::Load<Material>("Sign");
    ASSERT_TRUE(material);
    EXPECT_EQ(material->Queue(), 2100);
    // Without this, neighbouring texels of the stretched 2 by 2 image would blend.
    material->MainTexture()->SetFilter(TextureFilter::Point);
    AddQuad(material, {0, 0, 5}, 2);
    // u = 0.75 + 0.5 wraps to 0.25, the yellow texel; yellow times the magenta tint leaves red. On
    // the other side blue times magenta stays blue.
    EXPECT_THAT(Draw(0.5f, 0.5f), LooksLike(Color::kRed));
    EXPECT_THAT(At(-0.5f, 0.5f), LooksLike(Color::kBlue));

    // Rewrites the bottom row alone. The material sees it because loading the name again gives the
    // texture it already uses.
    Assets::Load<Texture2D>("Corner")->EditRows(0, 1).SetPixel(0, 0, Color::kWhite);
    EXPECT_THAT(Draw(0.5f, -0.5f), LooksLike(Color::kMagenta));
    EXPECT_THAT(At(0.5f, 0.5f), LooksLike(Color::kRed));
}

TEST_F(ShaderTest, RenderersCopyAMaterialOnceAndValuesSurviveAShaderSwap) {
    const auto shared = Paint(Color::kRed, "Lit");
    MeshRenderer& quad = AddQuad(shared);
    // The first GetMaterial gives the renderer a copy of its own, so the change below leaves the
    // shared material at 0.
    const std::shared_ptr<Material> own = quad.GetMaterial();
    own->SetFloat("_Amount", 0.5f);
    EXPECT_EQ(shared->GetFloat("_Amount"), 0);

    quad.SetSharedMaterial(shared);
    // Handing the renderer its own copy back must be recognised, or GetMaterial would copy it a
    // second time.
    quad.SetSharedMaterial(own);
    EXPECT_EQ(quad.GetMaterial(), own);
    EXPECT_NE(quad.Owner().Instantiate().Get<MeshRenderer>()->GetMaterial(), own);

    own->SetShader(Shader::Find("Effects/Additive"));
    // The new shader has no such property, but the material keeps the value and shows it again
    // once the old shader returns.
    EXPECT_FALSE(own->HasProperty("_Amount"));
    EXPECT_EQ(own->Queue(), RenderQueue::kTransparent);
    own->SetShader(shared->GetShader());
    EXPECT_EQ(own->GetFloat("_Amount"), 0.5f);
    EXPECT_EQ(own->MainColor(), Color::kRed);
}

TEST_F(ShaderTest, DissolveEatsTheSurfaceAndAlphaFadesIt) {
    const auto material = Paint(Color::kWhite, "Lit");
    AddQuad(material, {0, 0, 5}, 2);
    std::vector<int> holes;
    for (float amount : {0.0f, 0.5f, 1.0f}) {
        material->SetFloat("_Amount", amount);
        Step();
        holes.push_back(CountPixels(Graphics::ReadScreen(), Color::kBlack));
    }
    // Black pixels are holes: none, then a part of the 4096, then the lot. The middle range is
    // wide so that the exact pattern may change.
    EXPECT_THAT(holes, testing::ElementsAre(0, testing::AllOf(testing::Gt(500), testing::Lt(3500)),
                                            kSize * kSize));

    material->SetFloat("_Amount", 0);
    // Measured, not assumed, because the default lighting decides how bright a white Lit surface
    // looks.
    const Color solid = Draw();
    material->SetMainColor(Color::kWhite.WithAlpha(0.5f));
    EXPECT_THAT(Draw(), LooksLike((solid * 0.5f).WithAlpha(1)));
}

TEST_F(ShaderTest, ParticlesAndModelsAreCutToTheScreenMask) {
    const auto material = Paint(Color::kGreen);
    // Keeps the Lit version at full green whatever the lighting.
    material->SetColor("_Emission", Color::kGreen);
    material->SetFloat("_MaskX0", 0.5f);
    material->SetFloat("_MaskY2", 0.25f);
    AddQuad(material, {0, 0, 5}, 2);
    for (const char* shader : {"Effects/Additive", "Lit"}) {
        material->SetShader(Shader::Find(shader));
        EXPECT_THAT(Draw(0.5f, -0.8f), LooksLike(Color::kGreen)) << shader;
        // The mask leaves the right half and the lowest quarter: 32 x 16 = 512 pixels, an eighth
        // of the screen.
        EXPECT_EQ(CountPixels(Graphics::ReadScreen(), Color::kGreen), kSize * kSize / 8) << shader;
    }
}

TEST_F(ShaderTest, ABlockVariantGlowsOnlyWhereItIsHidden) {
    const auto material = Paint(Color::kBlack, "Lit_Block");
    material->SetColor("_BlockRimColor", Color::kGreen);
    // Power 0 stops the rim from fading towards the middle of a face, so a quad seen head-on can
    // glow all over.
    material->SetFloat("_BlockRimPower", 0);
    AddQuad(material, {0, 0, 8}, 2);
    // Nearer to the camera, and covering x from -1 to 0, so it hides the left part of the block.
    AddQuad(Paint(Color::kRed), {-0.5f, 0, 4});
    EXPECT_THAT(Draw(-0.5f, 0), LooksLike(Color::kGreen));
    EXPECT_THAT(At(0.5f, 0), LooksLike(Color::kBlack));
}

} // namespace
} // namespace Vesk::Testing
