/*
 * Feeds the loaders files that are damaged, nest or copy themselves, or claim enormous sizes, and
 * expects a bounded answer: a reported problem, an exception or a limited result. Play runs a
 * template given as text, while WriteChain writes templates that build on each other, so that a
 * limit has to hold across files. The last test compares the time of small and large loads to
 * catch work that grows faster than its input.
 */
#include "platform/assets/Assets.h"
#include "platform/assets/levels/Levels.h"
#include "platform/base/DataNode.h"
#include "platform/base/Error.h"
#include "platform/render/textures/Image.h"
#include "platform/render/textures/Texture2D.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Template.h"
#include "support/AppTest.h"
#include "support/LogCapture.h"
#include "support/ThreadTime.h"

#include <chrono>

namespace Vesk::Testing {
namespace {

// Records of the pattern, where each `#` stands for the record's number, joined by commas.
std::string Repeat(int count, std::string_view pattern) {
    std::string text;
    for (int i = 0; i < count; ++i) {
        std::string record(pattern);
        // The search starts from the front each time and ends because the number put in contains
        // no mark. Repeat(2, "a#") gives a0 and a1.
        for (std::size_t mark = record.find('#'); mark != record.npos; mark = record.find('#')) {
            record.replace(mark, 1, std::to_string(i));
        }
        text += (i == 0 ? "" : ",\n") + record;
    }
    return text;
}

// How many times as long the large work takes as the small, in this thread's processor time. They
// take turns, so that both meet the same conditions, and the quickest of each counts: whatever else
// the machine does only adds time. The first turn may fill the caches.
template <typename Work>
double GrowthOfTime(Work small, Work large) {
    constexpr int kTurns = 5;
    double quickestSmall = INFINITY;
    double quickestLarge = INFINITY;
    const auto timeOf = [](Work& work, int turn) {
        const double start = ThreadSeconds();
        // The turn is handed on so that the work can use a fresh name each time.
        work(turn);
        return ThreadSeconds() - start;
    };
    for (int turn = 0; turn < kTurns; ++turn) {
        quickestSmall = std::min(quickestSmall, timeOf(small, turn));
        quickestLarge = std::min(quickestLarge, timeOf(large, turn));
    }
    return quickestLarge / quickestSmall;
}

class HostileFilesTest : public AppTest {
protected:
    SceneObject& Play(std::string_view json) {
        Start();
        const auto source =
            Template::Read(DataNode::Parse(json, "Hostile"), "Hostile", Assets::Resolver());
        SceneObject& object = source->Root().Instantiate();
        // The components get a few frames to start and act before the caller looks.
        Step(3);
        return object;
    }

    // The templates "1" up to that count, in each of which `@` places the one before.
    void WriteChain(int count, const std::string& pattern) {
        // The chain ends in an empty object, which places nothing.
        files.Write("BuiltIn/0.json", "{}");
        for (int link = 1; link <= count; ++link) {
            std::string text = pattern;
            for (std::size_t mark = text.find('@'); mark != text.npos; mark = text.find('@')) {
                // The doubled braces come out as single ones, and the inserted text has no mark of
                // its own, so the loop ends.
                text.replace(mark, 1, fmt::format(R"({{"template": "{}"}})", link - 1));
            }
            files.Write(fmt::format("BuiltIn/{}.json", link), text);
        }
    }
};

TEST_F(HostileFilesTest, TemplatesCannotMultiplyWithoutEnd) {
    // Each template places the one before eight times. The fourth comes to 8^4 = 4096 objects at
    // the bottom, which is allowed, while the twentieth would need 8^20, more than 10^18.
    WriteChain(20, R"({"children": [@, @, @, @, @, @, @, @]})");
    EXPECT_TRUE(Assets::Load<Template>("4"));
    EXPECT_FALSE(Assets::Load<Template>("20"));
    EXPECT_TRUE(TakeError("places more than"));
}

TEST_F(HostileFilesTest, TemplatesCannotStackUpTheirDepths) {
    std::string pattern = "@";
    // One file nests 90 levels, the second in the chain reaches 180 and the tenth 900. No file is
    // that deep by itself, so the depth has to be added up through the references.
    for (int depth = 0; depth < 90; ++depth) {
        pattern = R"({"children": [)" + pattern + "]}";
    }
    WriteChain(10, pattern);
    EXPECT_TRUE(Assets::Load<Template>("2"));
    EXPECT_FALSE(Assets::Load<Template>("10"));
    EXPECT_TRUE(TakeError("nest deeper than"));
}

TEST_F(HostileFilesTest, NoComponentCopiesItselfWithoutEnd) {
    // The path "." means the object itself, so each copy would bring along another component that
    // copies. Here the template is already refused at load.
    files.Write("BuiltIn/Creator.json", R"({"components": {"PlayerCreator": {"Weapon": "."}}})");
    EXPECT_FALSE(Assets::Load<Template>("Creator"));
    EXPECT_TRUE(TakeError("holds the component that copies it"));

    // The list is caught later: the object does get created, and the problem is reported while it
    // runs.
    Play(R"({"components": {"UIList": {"template": ".", "itemCount": 3}}})");
    EXPECT_THAT(TakeProblems(), testing::Contains(testing::HasSubstr("into itself")));
}

TEST_F(HostileFilesTest, CopiesOfCopiesCannotNestWithoutEnd) {
    const SceneObject& source = Play("{}");
    SceneObject* last = &source.Instantiate();
    const auto nest = [&] {
        for (int depth = 0; depth < 1000; ++depth) {
            // Each copy becomes the child of the one before, so the tree grows one level a round
            // until the limit throws, before a thousand are reached.
            last = &source.Instantiate(last);
        }
    };
    EXPECT_THROW(nest(), Error);
}

TEST_F(HostileFilesTest, HugeFieldValuesStayHarmless) {
    const SceneObject& list = Play(R"({"children": [{"name": "Item"}],
        "components": {"UIList": {"template": "Item", "itemCount": 2147483647}}})");
    // The count asked for is the largest 32-bit signed integer; the list has to stop far short of
    // it.
    EXPECT_LT(list.ChildCount(), 20'000);

    const SceneObject& anchored =
        Play(R"({"components": {"UIAnchor": {"pixelOffset": [1e12, 0]}}})");
    // A large but finite offset is passed on as it is, not clamped.
    EXPECT_EQ(anchored.Position().x, 1e12f);
}

TEST_F(HostileFilesTest, AnImageIsRefusedBeforeMemoryIsSetAsideForAFalseChunk) {
    std::string file = Image(4, 4).EncodePng();
    // A chunk's length stands in the four bytes before its type, high byte first. Setting the top
    // byte to 0x7a makes a tiny chunk claim about 2 GB, still within what the format permits, so
    // only a comparison with the bytes at hand can refuse it.
    file[file.find("IDAT") - 4] = 0x7a;
    EXPECT_THAT([&] { Image::Decode(file); },
                testing::ThrowsMessage<Error>(testing::HasSubstr("not a PNG")));
}

// The headers claim 60000 by 60000 pixels, which the decoder would take for no image at all.
TEST_F(HostileFilesTest, AnImageThatClaimsTooManyPixelsIsRefusedForWhatItClaims) {
    using std::string_view_literals::operator""sv;
    std::string png = Image(4, 4).EncodePng();
    // Width and height follow the chunk's type, four bytes each. The sv suffix keeps the zero
    // bytes, at the first of which a plain C string would end.
    png.replace(png.find("IHDR") + 4, 8, "\0\0\xea\x60\0\0\xea\x60"sv);
    files.Write("BuiltIn/UI/Huge.png", png);
    files.Write("BuiltIn/UI/Wide.jpg",
                "\xff\xd8\xff\xe0\0\4ab\xff\xc0\0\x11\x08\xea\x60\xea\x60\x03\xff\xda\xff\xd9"sv);
    Start();

    for (const char* name : {"Huge", "Wide"}) {
        EXPECT_FALSE(Assets::Load<Texture2D>(fmt::format("UI/{}", name)));
        const std::vector<std::string> problems = TakeProblems();
        // Exactly one problem is allowed for each picture, and it must name both the file and the
        // claimed size.
        EXPECT_THAT(problems, testing::ElementsAre(testing::AllOf(
                                  testing::HasSubstr(fmt::format("BuiltIn/UI/{}.", name)),
                                  testing::HasSubstr("8192 pixels a side, not 60000"))));
    }
}

// Eight times the objects should take about eight times as long; work in the square of the count
// would take sixty-four.
TEST_F(HostileFilesTest, LargeLevelsAndTemplatesLoadInTimeThatGrowsWithTheirSize) {
    constexpr int kCount = 4'000;
    constexpr int kGrowth = 8;
    // The bound lies between the two: three times the growth of 8 leaves room for noise, and 64 is
    // still well above it.
    constexpr double kMostGrowthOfTime = 24;
    Start();
    struct Case {
        const char* what;
        std::function<void(int count, int attempt)> load;
    };
    files.Write("Levels/None.json", R"({"objects": []})");
    const auto levelOfOneObjectWith = [&](std::string_view component) {
        // The component is captured by value because the parameter is gone by the time the
        // returned function runs.
        return [&, component](int count, int) {
            files.Write(
                "Levels/One.json",
                fmt::format(R"({{"objects": [{{"name": "One", "components": {{"{}": [{}]}}}}]}})",
                            component, Repeat(count, "{}")));
            Levels::LoadNow("One");
            Step();
            // The tear-down counts too.
            Levels::LoadNow("None");
            Step();
        };
    };
    const std::vector<Case> cases = {
        {"a level of named objects",
         [&](int count, int) {
             files.Write("Levels/Crowd.json",
                         R"({"objects": [)" + Repeat(count, R"({"name": "Object #"})") + "]}");
             Levels::LoadNow("Crowd");
             Step();
         }},
        {"a template of empty children",
         [&](int count, int attempt) {
             // Count and attempt go into the name so that each turn loads a new file, not a
             // template that is already loaded.
             const std::string name = fmt::format("Crowd{}-{}", count, attempt);
             files.Write("BuiltIn/" + name + ".json",
                         R"({"children": [)" + Repeat(count, "{}") + "]}");
             EXPECT_TRUE(Assets::Load<Template>(name));
         }},
        {"a record of many keys",
         [&](int count, int) {
             // The number makes each key different; equal keys could not add up to the expected
             // count of members.
             const DataNode record =
                 DataNode::Parse("{" + Repeat(count, R"("key #": #)") + "}", "Keys");
             EXPECT_EQ(record.Members().size(), count);
         }},
        {"an object of many boxes without a size", levelOfOneObjectWith("BoxCollider")},
        {"an object of many lights", levelOfOneObjectWith("Light")},
    };
    for (const Case& shape : cases) {
        const auto loadOf = [&](int count) {
            // The count is copied into the function, which outlives this call.
            return std::function<void(int)>([&, count](int turn) { shape.load(count, turn); });
        };
        EXPECT_LT(GrowthOfTime(loadOf(kCount), loadOf(kGrowth * kCount)), kMostGrowthOfTime)
            << shape.what;
    }
}

} // namespace
} // namespace Vesk::Testing
