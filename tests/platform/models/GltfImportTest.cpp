/*
 * Loads glTF models through Assets and checks what the importer accepts, refuses and finally
 * draws. Sample files installed with assimp cover other tools' output, while WriteFlag writes a
 * tiny model whose text the tests damage one piece at a time. A refused model yields a null
 * template and a logged problem. The picture tests put the same flag in front of a camera and read
 * pixels back, which covers orientation, culling and skinning.
 */
#include "platform/animation/ClipPlayer.h"
#include "platform/animation/clips/AnimationClip.h"
#include "platform/assets/Assets.h"
#include "platform/base/Text.h"
#include "platform/math/Plane.h"
#include "platform/render/Camera.h"
#include "platform/render/Graphics.h"
#include "platform/render/materials/Material.h"
#include "platform/render/meshes/Mesh.h"
#include "platform/render/renderers/MeshRenderer.h"
#include "platform/render/textures/Texture2D.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Template.h"
#include "support/AppTest.h"
#include "support/LogCapture.h"
#include "support/Near.h"

#include <set>

namespace Vesk::Testing {
namespace {

namespace fs = std::filesystem;

const fs::path kSamples = "/usr/share/assimp/models/glTF2";

// A red triangle around (2, 0, 0) that faces +z. It is bound to a bone at (1, 0, 0), which the clip
// turns a quarter anticlockwise, taking the triangle to (1, 1, 0).
constexpr std::string_view kFlag = R"({
    "asset": {"version": "2.0"},
    "nodes": [{"name": "Cloth", "mesh": 0, "skin": 0}, {"name": "Pole", "translation": [1, 0, 0]}],
    "skins": [{"joints": [1], "inverseBindMatrices": 3}],
    "meshes": [{"primitives": [{"material": 0,
                                "attributes": {"POSITION": 0, "WEIGHTS_0": 1, "JOINTS_0": 2}}]}],
    "materials": [{"pbrMetallicRoughness": {"baseColorFactor": [1, 0, 0, 1]},
                   "extensions": {"KHR_materials_unlit": {}}}],
    "animations": [{"name": "Raise", "extras": {"events": [{"call": "Done"}]},
                    "samplers": [{"input": 4, "output": 5}],
                    "channels": [{"sampler": 0, "target": {"node": 1, "path": "rotation"}}]}],
    "accessors": [
        {"bufferView": 0, "componentType": 5126, "type": "VEC3", "count": 3},
        {"bufferView": 0, "componentType": 5126, "type": "VEC4", "count": 3, "byteOffset": 36},
        {"componentType": 5121, "type": "VEC4", "count": 3},
        {"bufferView": 0, "componentType": 5126, "type": "MAT4", "count": 1, "byteOffset": 84},
        {"bufferView": 0, "componentType": 5126, "type": "SCALAR", "count": 2, "byteOffset": 148},
        {"bufferView": 0, "componentType": 5126, "type": "VEC4", "count": 2, "byteOffset": 156}],
    "bufferViews": [{"buffer": 0, "byteLength": 188}],
    "buffers": [{"uri": "Flag.bin", "byteLength": 188}]})";

void WriteFlag(const TestApp& files, std::string_view name, std::string_view text) {
    // Order and sizes must match the byteOffsets in kFlag: 9 position floats fill bytes 0 to 35,
    // 12 weights start at 36, the bind matrix at 84, the two times at 148 and the two rotations at
    // 156, ending at 188. Accessor 2, the joints, has no bufferView, which glTF defines as zeros,
    // so the vertices follow the skin's first joint, node 1. The matrix is stored by columns, with
    // its translation in the last four numbers.
    const std::vector<float> accessors[] = {
        {1.5f, -0.5f, 0, 2.5f, -0.5f, 0, 2, 0.5f, 0},      {1, 0, 0, 0, 1, 0, 0, 0, 1, 0, 0, 0},
        {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, -1, 0, 0, 1}, {0, 0.1f},
        {0, 0, 0, 1, 0, 0, 0.7071068f, 0.7071068f},
    };
    std::string buffer;
    for (const std::vector<float>& numbers : accessors) {
        buffer.append(reinterpret_cast<const char*>(numbers.data()),
                      numbers.size() * sizeof(float));
    }
    files.Write("BuiltIn/Flag.bin", buffer);
    files.Write(fmt::format("BuiltIn/{}.gltf", name), text);
}

class GltfImportTest : public AppTest {
protected:
    GltfImportTest() {
        Start();
        Assets::AddRoot(kSamples);
    }
};

TEST_F(GltfImportTest, LoadsOtherToolsFilesAndRefusesTheDamagedInOneLine) {
    const std::set<std::string> refused = {"BoxTextured-glTF-techniqueWebGL",
                                           "BoxWithInfinites-glTF-Binary",

                                           "IndexOutOfRange",
                                           "MissingBin",
                                           "NoScene",
                                           "RecursiveNodes",
                                           "SchemaFailures",
                                           "draco",
                                           "wrongTypes"};
    int count = 0;
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(kSamples)) {
        const fs::path& file = entry.path();
        if (file.extension() != ".gltf" && file.extension() != ".glb") {
            continue;
        }
        ++count;
        const fs::path path = file.lexically_relative(kSamples).replace_extension();
        const bool loaded = Assets::Load<Template>(path.string()) != nullptr;
        const std::vector<std::string> problems = TakeProblems();
        SCOPED_TRACE(path.string() + ": " + Text::Join(problems, "; "));
        // A model must load exactly when neither its top folder nor its file name is on the list,
        // so a wrong refusal and a wrong success both fail here.
        EXPECT_NE(loaded, refused.contains(*path.begin()) || refused.contains(path.filename()));
        EXPECT_EQ(problems.size(), loaded ? 0u : 1u);
    }
    // Keeps the test from passing because the loop found few models or none.
    EXPECT_GE(count, 40);
}

TEST_F(GltfImportTest, EveryKindOfTriangleListFacesItsNormals) {
    std::vector<std::string> models = {"BoxTextured-glTF-Binary/BoxTextured#Mesh"};
    for (const int sample : {4, 5, 6, 11, 12, 13, 14, 15}) {
        models.push_back(fmt::format(
            "glTF-Asset-Generator/Mesh_PrimitiveMode/Mesh_PrimitiveMode_{:02}#Mesh0", sample));
    }
    for (const std::string& path : models) {
        SCOPED_TRACE(path);
        const auto mesh = Assets::Load<Mesh>(path);
        ASSERT_TRUE(mesh && mesh->IsDrawable());
        const auto at = [&](std::size_t i) { return mesh->Positions()[mesh->Indices()[i]]; };
        for (std::size_t i = 0; i < mesh->Indices().size(); i += 3) {
            const Vector3 front = Plane::FromTriangle(at(i), at(i + 1), at(i + 2)).normal;
            EXPECT_THAT(front, Near(mesh->Normals()[mesh->Indices()[i]]));
            // The box has sides that face several ways. The other samples must face +z, which also
            // catches positions and normals that were flipped together.
            if (path != models.front()) {
                EXPECT_THAT(front, Near(Math::kForward));
            }
        }
    }
}

TEST_F(GltfImportTest, FindsTexturesBesideInsideAndEmbeddedInTheFile) {
    for (const std::string_view kind : {"", "-Binary", "-Embedded"}) {
        const auto model =
            Assets::Load<Template>(fmt::format("BoxTextured-glTF{}/BoxTextured", kind));
        const auto& texture =
            model->Root().GetInTree<MeshRenderer>()->SharedMaterial()->MainTexture();
        ASSERT_NE(texture, nullptr);
        EXPECT_GT(texture->Width(), 100);
        EXPECT_EQ(model->FindPart(texture->Name(), typeid(Texture)), texture);
    }
}

TEST_F(GltfImportTest, RefusesWhatWouldReachOutOfBounds) {
    // Each case swaps one sound piece of kFlag for a damaged one. Offset 160 plus two rotations of
    // 16 bytes ends at 192, past the 188 bytes there are, and so does the view moved by 4. Weights
    // read as joints yield the index 1, but the skin's single joint is 0. If a piece no longer
    // occurred in kFlag, Replace would change nothing, and the model would load and fail the test.
    const std::string_view cases[][3] = {
        {R"("joints": [1])", R"("joints": [2])", "not among the 2 nodes"},
        {R"("joints": [1])", R"("joints": [1, 0])", "more joints than bind matrices"},
        {R"("byteOffset": 156)", R"("byteOffset": 160)", "does not hold 2 elements"},
        {R"("buffer": 0,)", R"("buffer": 0, "byteOffset": 4,)", "beyond its buffer"},
        {R"("sampler": 0)", R"("sampler": 1)", "no sampler 1"},
        {R"("output": 5)", R"("output": 1)", "3 values for 2 times"},
        {R"("JOINTS_0": 2)", R"("JOINTS_0": 1)", "holds the index 1"},
        {"Flag.bin", "../../../../etc/passwd", "leads outside"},
    };
    int number = 0;
    for (const auto& [sound, damaged, complaint] : cases) {
        const std::string name = fmt::format("Flag{}", ++number);
        WriteFlag(files, name, Text::Replace(kFlag, sound, damaged));
        EXPECT_EQ(Assets::Load<Template>(name), nullptr) << damaged;
        EXPECT_TRUE(TakeError(complaint)) << damaged;
    }

    const std::string whole = *Assets::ReadFile("BoxTextured-glTF-Binary/BoxTextured.glb");
    // A GLB file starts with a 12 byte header and an 8 byte chunk header, so 19 bytes stop one
    // short of the first chunk's content. The last size loses the final four bytes of the file.
    for (const std::size_t size :
         {std::size_t{0}, std::size_t{19}, std::size_t{300}, whole.size() - 4}) {
        files.Write(fmt::format("BuiltIn/Cut{}.glb", size), whole.substr(0, size));
        EXPECT_EQ(Assets::Load<Template>(fmt::format("Cut{}", size)), nullptr);
        EXPECT_EQ(TakeProblems().size(), 1u);
    }
}

// Looks at the origin from +z, as the model's editor would.
class ModelPictureTest : public GraphicsTest {
protected:
    // The view covers y from -4 to 4, and the camera at z = 5 looks along -z at the triangle's
    // front.
    SceneObject& Show(std::string_view text) {
        SceneObject& eye = SceneObject::Create("Eye");
        eye.SetPosition({0, 0, 5});
        eye.LookAt(Math::kZero);
        auto& camera = eye.Add<Camera>();
        camera.SetOrthographic(true);
        camera.SetOrthographicSize(kHalfHeight);
        WriteFlag(files, "Flag", text);
        return Assets::Load<Template>("Flag")->Root().Instantiate();
    }

    // In the file's units, x to the right of the screen's centre.
    static bool IsRedAt(float x, float y) {
        const Image screen = Graphics::ReadScreen();
        // Pixels per unit: a screen 600 high would give 600 / 8 = 75, which puts x = 2 at 150
        // pixels right of the centre. Since y is added, rows are taken to count upwards.
        const float unit = static_cast<float>(screen.Height()) / (2 * kHalfHeight);
        const Color color = screen.Pixel(screen.Width() / 2 + Math::RoundToInt(x * unit),
                                         screen.Height() / 2 + Math::RoundToInt(y * unit));
        return color.r > 0.9f && color.g < 0.1f;
    }

    static constexpr float kHalfHeight = 4;
};

TEST_F(ModelPictureTest, AModelIsNotMirroredAndShowsOnlyItsFront) {
    SceneObject& flag = Show(Text::Replace(kFlag, R"(, "skin": 0)", ""));
    Step();
    EXPECT_TRUE(IsRedAt(2, 0));
    EXPECT_FALSE(IsRedAt(-2, 0));

    // Half a turn about y puts the triangle at x = -2 with its back to the camera, where it must
    // not be drawn.
    flag.SetEuler({0, 180, 0});
    Step();
    EXPECT_FALSE(IsRedAt(-2, 0));
}

TEST_F(ModelPictureTest, ASkinFollowsItsAnimatedBone) {
    SceneObject& flag = Show(kFlag);
    Step();
    // At rest the bind matrix takes 1 from x and the pole adds it back, so the skin leaves the
    // triangle in place.
    EXPECT_TRUE(IsRedAt(2, 0));

    auto& player = flag.Add<ClipPlayer>();
    player.SetClip(Assets::Load<AnimationClip>("Flag#Raise"));
    ASSERT_EQ(player.Clip()->Events().size(), 1u);
    player.Play();
    Step(6);
    // The centre (2, 0) is (1, 0) from the pole; a quarter turn makes that (0, 1), and adding the
    // pole's position gives (1, 1).
    EXPECT_TRUE(IsRedAt(1, 1));
    EXPECT_FALSE(IsRedAt(2, 0));
}

} // namespace
} // namespace Vesk::Testing
