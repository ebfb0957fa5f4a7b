#include "platform/assets/Assets.h"
#include "platform/base/DataNode.h"
#include "platform/base/Error.h"
#include "platform/render/textures/Image.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Template.h"
#include "support/AppTest.h"
#include "support/LogCapture.h"

namespace Vesk::Testing {
namespace {

class HostileFilesTest : public AppTest {
protected:
    SceneObject& Play(std::string_view json) {
        Start();
        const auto source =
            Template::Read(DataNode::Parse(json, "Hostile"), "Hostile", Assets::Resolver());
        SceneObject& object = source->Root().Instantiate();
        Step(3);
        return object;
    }

    // The templates "1" up to that count, in each of which `@` places the one before.
    void WriteChain(int count, const std::string& pattern) {
        files.Write("BuiltIn/0.json", "{}");
        for (int link = 1; link <= count; ++link) {
            std::string text = pattern;
            for (std::size_t mark = text.find('@'); mark != text.npos; mark = text.find('@')) {
                text.replace(mark, 1, fmt::format(R"({{"template": "{}"}})", link - 1));
            }
            files.Write(fmt::format("BuiltIn/{}.json", link), text);
        }
    }
};

TEST_F(HostileFilesTest, TemplatesCannotMultiplyWithoutEnd) {
    WriteChain(20, R"({"children": [@, @, @, @, @, @, @, @]})");
    EXPECT_TRUE(Assets::Load<Template>("4"));
    EXPECT_FALSE(Assets::Load<Template>("20"));
    EXPECT_TRUE(TakeError("places more than"));
}

TEST_F(HostileFilesTest, TemplatesCannotStackUpTheirDepths) {
    std::string pattern = "@";
    for (int depth = 0; depth < 90; ++depth) {
        pattern = R"({"children": [)" + pattern + "]}";
    }
    WriteChain(10, pattern);
    EXPECT_TRUE(Assets::Load<Template>("2"));
    EXPECT_FALSE(Assets::Load<Template>("10"));
    EXPECT_TRUE(TakeError("nest deeper than"));
}

TEST_F(HostileFilesTest, NoComponentCopiesItselfWithoutEnd) {
    files.Write("BuiltIn/Creator.json", R"({"components": {"PlayerCreator": {"Weapon": "."}}})");
    EXPECT_FALSE(Assets::Load<Template>("Creator"));
    EXPECT_TRUE(TakeError("holds the component that copies it"));

    Play(R"({"components": {"UIList": {"template": ".", "itemCount": 3}}})");
    EXPECT_THAT(TakeProblems(), testing::Contains(testing::HasSubstr("into itself")));
}

TEST_F(HostileFilesTest, CopiesOfCopiesCannotNestWithoutEnd) {
    const SceneObject& source = Play("{}");
    SceneObject* last = &source.Instantiate();
    const auto nest = [&] {
        for (int depth = 0; depth < 1000; ++depth) {
            last = &source.Instantiate(last);
        }
    };
    EXPECT_THROW(nest(), Error);
}

TEST_F(HostileFilesTest, HugeFieldValuesStayHarmless) {
    const SceneObject& list = Play(R"({"children": [{"name": "Item"}],
        "components": {"UIList": {"template": "Item", "itemCount": 2147483647}}})");
    EXPECT_LT(list.ChildCount(), 20'000);

    const SceneObject& anchored =
        Play(R"({"components": {"UIAnchor": {"pixelOffset": [1e12, 0]}}})");
    EXPECT_EQ(anchored.Position().x, 1e12f);
}

TEST_F(HostileFilesTest, AnImageIsRefusedBeforeMemoryIsSetAsideForAFalseChunk) {
    std::string file = Image(4, 4).EncodePng();
    file[file.find("IDAT") - 4] = 0x7a;
    EXPECT_THAT([&] { Image::Decode(file); },
                testing::ThrowsMessage<Error>(testing::HasSubstr("not a PNG")));
}

} // namespace
} // namespace Vesk::Testing
