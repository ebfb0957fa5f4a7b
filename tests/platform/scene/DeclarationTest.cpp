/*
 * Checks that components declared with Describe can be read from JSON, copied with their
 * references intact, and called by name, and that mistakes in a file are reported with their
 * place. Fitting and Lantern are sample components that cover an enum, a base class, nested
 * structs and three kinds of reference. ReadTemplate turns JSON text into a Template or throws an
 * Error, and the tests then either instantiate the result or match the message. The last test
 * builds deeply nested files to find the exact limit.
 */
#include "platform/scene/Declare.h"

#include "platform/base/Error.h"
#include "platform/math/Curve.h"
#include "platform/scene/SceneGraph.h"

#include <gmock/gmock.h>

namespace Vesk {
namespace {

// The values leave gaps, so a number such as 3 lies in range but names nothing.
enum class Fuel { Oil = 2, Wax = 5 };

VESK_ENUM_NAMES(Fuel, Oil, Wax)

class Fitting : public Component {
public:
    static void Describe(Fields<Fitting>& fields) { fields.Add("fuel", &Fitting::fuel); }

    Fuel fuel = Fuel::Oil;
    // Left out of Describe, so it counts as run-time state: files cannot set it and copies start
    // again from 0.
    int frames = 0;

private:
    void OnFrame() override { ++frames; }
};

class Lantern : public Fitting {
public:
    struct Wick {
        static void Describe(Fields<Wick>& fields) {
            fields.Add("tip", &Wick::tip);
            fields.Add("flicker", &Wick::flicker);
        }

        Ref<SceneObject> tip;
        Curve flicker;
    };

    static void Describe(Fields<Lantern>& fields) {
        fields.Add("wicks", &Lantern::wicks);
        fields.Add("twin", &Lantern::twin);
        fields.Add("spark", &Lantern::spark);
        // Registers the method under the name that Send looks up.
        fields.Method("Dim", &Lantern::Dim);
    }

    void Dim(float level) { brightness = level; }

    std::vector<Wick> wicks;
    Ref<Fitting> twin;
    TemplateRef spark;
    float brightness = 1;
};

// Lantern is registered ahead of its base Fitting, so the tests also cover that order.
VESK_COMPONENT(Lantern, Fitting);
VESK_COMPONENT(Fitting, Component);

// Finds nothing, which makes any reference to an asset an error.
struct NoAssets final : AssetResolver {
    std::shared_ptr<Asset> Resolve(std::string_view, const std::type_info&) override { return {}; }
};

std::shared_ptr<Template> ReadTemplate(std::string_view text) {
    NoAssets assets;
    return Template::Read(DataNode::Parse(text, "Post.json"), "Post", assets);
}

TEST(Declaration, ACopyHasTheDeclaredFieldsRelinkedAndNoRunTimeState) {
    const auto post = ReadTemplate(R"({
        "components": {"Lantern": {"fuel": "Wax", "twin": "Arm", "spark": "Arm",
                                   "wicks": [{"tip": "Arm", "flicker": [[0, 3]]}]}},
        "children": [{"name": "Arm", "components": {"Lantern": {"twin": ".."}}}]})");
    // Changes the template after reading; the copy must show the initial 1, since brightness is
    // not declared.
    post->Root().Get<Lantern>()->brightness = 9;

    SceneObject& copy = post->Root().Instantiate();
    const Lantern& lantern = Require(copy.Get<Lantern>());
    EXPECT_EQ(copy.Name(), "Post(Clone)");
    EXPECT_EQ(lantern.fuel, Fuel::Wax);
    EXPECT_EQ(lantern.brightness, 1);
    // References within the template must lead to the copy's own child, not to the template's.
    EXPECT_EQ(lantern.wicks.at(0).tip.Get(), &copy.Child(0));
    EXPECT_EQ(lantern.wicks.at(0).flicker.Evaluate(0), 3);
    EXPECT_EQ(lantern.spark.Get(), &copy.Child(0));
    // The arm's twin is \"..\", its parent, so following twin from the root and back again ends at
    // the same Lantern.
    EXPECT_EQ(Cast<Lantern>(lantern.twin.Get())->twin.Get(), &lantern);

    // The whole number 3 is converted to the float that Dim takes.
    EXPECT_TRUE(copy.Send("Dim", 3));
    EXPECT_EQ(lantern.brightness, 3);
    SceneGraph::RunPhase(Hook::Frame);
    EXPECT_EQ(lantern.frames, 1);
    // The template is not part of the running scene, so its components get no frames.
    EXPECT_EQ(post->Root().Get<Lantern>()->frames, 0);
    // Lantern has no hook of its own; the one found is OnFrame, inherited from Fitting.
    EXPECT_EQ(lantern.Class().Hooks(), HookBit(Hook::Frame));
}

TEST(Declaration, AMistakeInAFileIsNamedWithItsPlace) {
    const std::pair<const char*, const char*> cases[] = {
        {R"({"Lanten": {}})", "components.Lanten: unknown class \"Lanten\"; nearest: Lantern"},
        {R"({"Lantern": {"fule": 2}})", "Lantern.fule: unknown field \"fule\"; nearest: fuel"},
        {R"({"Lantern": {"fuel": 3}})", "unknown value \"3\"; nearest: Oil, Wax"},
        {R"({"Lantern": {"wicks": [{"tip": "Leg"}]}})", "wicks[0].tip: no object at \"Leg\""},
        {R"({"Lantern": {"spark": "asset:Fx"}})", "no Template at \"asset:Fx\""},
    };
    for (const auto& [components, complaint] : cases) {
        // Doubled braces are fmt's escape for single ones, so each case is wrapped as the
        // components of a root object.
        const std::string text = fmt::format(R"({{"components": {}}})", components);
        EXPECT_THAT([&] { ReadTemplate(text); },
                    testing::ThrowsMessage<Error>(testing::HasSubstr(complaint)));
    }
    // Among many names, those far from it are no help.
    EXPECT_THAT(
        [] { ReadTemplate(R"({"components": {"NoSuchComponent": {}}})"); },
        testing::ThrowsMessage<Error>(testing::EndsWith(R"(unknown class "NoSuchComponent")")));
}

TEST(Declaration, AMistakenKindOfValueIsNamedWithItsLineAndColumn) {
    EXPECT_THAT([] { ReadTemplate("{\"children\": [\n  {\"layer\": 1.5}]}"); },
                testing::ThrowsMessage<Error>(testing::HasSubstr(
                    "Post.json: line 2, column 13: children[0].layer: expected a whole number")));
    // Exponents are accepted as long as the value is whole: 1E1 is 10, and 5e0 is 5, the value of
    // Wax.
    const auto post = ReadTemplate(R"({"layer": 1E1, "components": {"Lantern": {"fuel": 5e0}}})");
    EXPECT_EQ(post->Root().Layer(), 10);
    EXPECT_EQ(post->Root().Get<Lantern>()->fuel, Fuel::Wax);
}

int DepthOfFirstLeaf(const SceneObject& root) {
    int depth = 0;
    for (const SceneObject* object = &root; object->ChildCount() > 0; object = &object->Child(0)) {
        ++depth;
    }
    return depth;
}

// Counted as a writer counts them: the children of the root, then theirs, and so on; in a level,
// its objects are the first level.
TEST(Declaration, AFilesObjectsNestUpToTheLimit) {
    constexpr int kLimit = 256;
    const auto nested = [](int depth) {
        // The innermost object carries nested lists of its own, which must not count towards the
        // object limit.
        std::string text = R"({"components": {"Lantern": {"wicks": [{"flicker": [[0, 1]]}]}}})";
        for (int level = 0; level < depth; ++level) {
            // Each round adds one level and one line, so an object at depth d starts on line d +
            // 1.
            text = "{\"children\": [\n" + text + "]}";
        }
        return text;
    };
    NoAssets assets;
    const auto readLevel = [&](int depth) {
        // The list of objects is itself the first level, hence depth - 1 rounds of nesting inside
        // it.
        const std::string text = "{\"objects\": [\n" + nested(depth - 1) + "]}";
        return Template::ReadLevel(DataNode::Parse(text, "Post.json")["objects"], "Post", assets);
    };
    EXPECT_EQ(DepthOfFirstLeaf(ReadTemplate(nested(kLimit))->Root()), kLimit);
    EXPECT_EQ(DepthOfFirstLeaf(readLevel(kLimit)->Root()), kLimit);
    const auto tooDeep = [](const char* path) {
        return testing::ThrowsMessage<Error>(testing::AllOf(
            testing::StartsWith(fmt::format("Post.json: line 258, column 1: {}[0]", path)),
            testing::EndsWith(": the objects nest deeper than 256 levels")));
    };
    EXPECT_THAT([&] { ReadTemplate(nested(kLimit + 1)); }, tooDeep("children"));
    EXPECT_THAT([&] { readLevel(kLimit + 1); }, tooDeep("objects"));
}

} // namespace
} // namespace Vesk
