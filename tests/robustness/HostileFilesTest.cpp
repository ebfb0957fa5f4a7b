#include "platform/assets/Assets.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Template.h"
#include "support/AppTest.h"
#include "support/LogCapture.h"

namespace Vesk::Testing {
namespace {

class HostileFilesTest : public AppTest {
protected:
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

} // namespace
} // namespace Vesk::Testing
