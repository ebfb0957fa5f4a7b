#include "platform/base/DataNode.h"

#include "platform/base/Error.h"
#include "support/AllocationCounter.h"

#include <gmock/gmock.h>

namespace Vesk {
namespace {

auto FailsWith(const std::string& text) {
    return testing::ThrowsMessage<Error>(testing::HasSubstr(text));
}

TEST(DataNode, ComplaintsNameTheFileAndThePlace) {
    const DataNode root = DataNode::Parse(R"({"lamps": [1, {"colr": 1e300}]})", "Inn.json");
    const DataNode lamp = root["lamps"].Items()[1];
    EXPECT_THAT([&] { lamp["colr"].AsText(); },
                FailsWith("Inn.json: lamps[1].colr: expected a text"));
    EXPECT_THAT([&] { lamp["colr"].AsFloat(); }, FailsWith("expected a smaller number"));
    EXPECT_THAT([&] { lamp["range"]; }, FailsWith("lamps[1]: \"range\" is missing"));
    const auto checkKeys = [&] { lamp.AllowOnly({"range", "color"}); };
    EXPECT_THAT(checkKeys, FailsWith("unknown field \"colr\"; nearest: color, range"));
}

TEST(DataNode, RefusesDamagedAndEndlesslyNestedText) {
    EXPECT_THAT([] { DataNode::Parse("{\n\"a\": }", "A.json"); },
                FailsWith("A.json: parse error at line 2"));
    EXPECT_THAT([] { DataNode::Parse(R"({"a": 1} 2)", "A.json"); },
                FailsWith("A.json: parse error at line 1, column 10"));
    // Cut off deep inside records, after a replaced value.
    EXPECT_THAT([] { DataNode::Parse(R"({"a": {"b": [1, {"c": [2]}], "b": {"d": [)", "A.json"); },
                FailsWith("A.json: parse error at line 1, column 42"));
    EXPECT_THAT([] { DataNode::Parse(std::string(100000, '['), "A.json"); },
                FailsWith("nested deeper"));
}

TEST(DataNode, KeepsCommentsOrderAndTheLastOfTwiceWrittenKeys) {
    // Small and large records are built in different ways.
    for (const int count : {3, 100}) {
        std::string text = "// a level\n{";
        for (int i = 0; i < count; ++i) {
            text += fmt::format("\"k{}\": {}, /* between */\n", i, i);
        }
        text += R"("k1": "again", "list": [null, true, -1, 2.5, 18446744073709551615, {}]})";
        const DataNode root = DataNode::Parse(text, "A.json");
        const auto members = root.Members();
        ASSERT_EQ(members.size(), count + 1);
        EXPECT_EQ(members[1].first, "k1");
        EXPECT_EQ(members[1].second.AsText(), "again");
        EXPECT_EQ(members[count - 1].second.AsInt(), count - 1);
        const auto items = root["list"].Items();
        ASSERT_EQ(items.size(), 6);
        EXPECT_TRUE(items[0].IsNull() && items[1].AsBool() && items[5].IsRecord());
        EXPECT_EQ(items[2].AsInt(), -1);
        EXPECT_EQ(items[3].AsDouble(), 2.5);
        EXPECT_THAT([&] { items[4].AsInt(); }, FailsWith("A.json: list[4]: expected a number"));
    }
    const DataNode replaced = DataNode::Parse(R"({"a": [1, [2]], "a": {"b": [3]}})", "B.json");
    EXPECT_EQ(replaced["a"]["b"].Items().at(0).AsInt(), 3);
}

TEST(DataNode, NestsUpToTheLimit) {
    constexpr int kLimit = 200;
    const auto nested = [](int depth) {
        return std::string(depth, '[') + "1" + std::string(depth, ']');
    };
    EXPECT_EQ(DataNode::Parse(nested(kLimit), "A.json").Items().size(), 1);
    EXPECT_THAT([&] { DataNode::Parse(nested(kLimit + 1), "A.json"); },
                FailsWith("A.json: nested deeper than 200 levels"));
}

// Freeing may not throw, so it may not allocate either: not even when memory has run out.
TEST(DataNode, IsFreedWithoutAllocating) {
    std::optional<DataNode> root =
        DataNode::Parse(R"({"a": [1, [2, {"b": [3]}]], "a": {"c": {}}, "d": [[[]]]})", "A.json");
    const Testing::AllocationCounter allocations;
    root.reset();
    EXPECT_EQ(allocations.Count(), 0);
}

} // namespace
} // namespace Vesk
