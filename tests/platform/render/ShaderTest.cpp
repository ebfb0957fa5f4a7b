#include "platform/render/materials/Shader.h"

#include "platform/assets/AppPaths.h"
#include "platform/assets/Assets.h"
#include "platform/render/RenderTest.h"
#include "platform/render/gpu/Program.h"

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
        const std::string name = entry.path().lexically_relative(folder).replace_extension();
        const auto shader = Shader::Require(name);
        EXPECT_EQ(shader->Name(), name);
        for (unsigned pass = 0; pass < shader->Definition().passes.size(); ++pass) {
            const unsigned features =
                kSkinned | kFog | kShadows | kSoftShadows | kPixelLights | kLightmap | kBlended;
            EXPECT_TRUE(shader->ProgramFor({pass, features, ~0u})) << name;
        }
        ++count;
    }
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

} // namespace
} // namespace Vesk::Testing
