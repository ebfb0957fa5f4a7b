/*
 * Parses short texts with DataNode and checks the values read back and the wording of the
 * complaints. A complaint about a value names the file, the line and column where it begins and
 * the path that led to it, so the tests spell out exact columns, and a space added to an input
 * text moves them. Broken syntax and excessive nesting are refused by Parse itself, while a wrong
 * kind or range is refused later, by the accessor that asks for it. The last test counts
 * allocations while a parsed tree is freed.
 */
#include "platform/base/DataNode.h"

#include "platform/base/Error.h"
#include "support/AllocationCounter.h"

#include <gmock/gmock.h>

namespace Vesk {
namespace {

// Matches a callable that throws an Error whose message contains the text, which is why the tests
// pass lambdas instead of results. Another type of exception does not match.
auto FailsWith(const std::string& text) {
    return testing::ThrowsMessage<Error>(testing::HasSubstr(text));
}

TEST(DataNode, ComplaintsNameTheFileAndThePlace) {
    const DataNode root = DataNode::Parse(R"({"lamps": [1, {"colr": 1e300}]})", "Inn.json");
    const DataNode lamp = root["lamps"].Items()[1];
    EXPECT_THAT([&] { lamp["colr"].AsText(); },
                FailsWith("Inn.json: line 1, column 24: lamps[1].colr: expected a text"));
    EXPECT_THAT([&] { lamp["colr"].AsFloat(); }, FailsWith("expected a smaller number"));
    // A missing key has no value to point at, so the place is that of the record searched:
    // lamps[1], whose brace is at column 15.
    EXPECT_THAT([&] { lamp["range"]; }, FailsWith("column 15: lamps[1]: \"range\" is missing"));
    const auto checkKeys = [&] { lamp.AllowOnly({"range", "color"}); };
    EXPECT_THAT(checkKeys, FailsWith("unknown field \"colr\"; nearest: color, range"));
    EXPECT_THAT([&] { root.AsText(); }, FailsWith("Inn.json: line 1, column 1: expected a text"));
}

// Each kind of value, after comments, texts that hold quotes and keys written twice.
TEST(DataNode, ComplaintsNameTheLineAndColumnWhereTheValueBegins) {
    // Columns count the source as written, escapes included: the nine characters of name's value
    // fill columns 10 to 18, which puts layer's 1.5 at column 31. A key written twice reports the
    // place of its later value, so "a" is found at column 44 and not at the -12.
    const DataNode root = DataNode::Parse(R"(// a lamp
{"name": "a \"b\\",  "layer": 1.5, "on": true,
  /* "off": */ "off": null, "a": -12, "a": [false,
    {"deep": ["\\", "x\"y"]}], "big": 18446744073709551615, "b":-3 })",
                                          "Inn.json");
    const std::pair<DataNode, const char*> cases[] = {
        {root["name"], "line 2, column 10: name"},
        {root["layer"], "line 2, column 31: layer"},
        {root["on"], "line 2, column 42: on"},
        {root["off"], "line 3, column 23: off"},
        {root["a"], "line 3, column 44: a"},
        {root["a"].Items()[0], "line 3, column 45: a[0]"},
        {root["a"].Items()[1], "line 4, column 5: a[1]"},
        {root["a"].Items()[1]["deep"].Items()[0], "line 4, column 15: a[1].deep[0]"},
        {root["a"].Items()[1]["deep"].Items()[1], "line 4, column 21: a[1].deep[1]"},
        {root["big"], "line 4, column 39: big"},
        {root["b"], "line 4, column 65: b"},
    };
    for (const auto& [node, place] : cases) {
        EXPECT_THAT([&] { node.Fail("odd"); }, FailsWith(fmt::format("Inn.json: {}: odd", place)));
    }
}

// A file has one kind of number: a whole one may have a fraction or an exponent.
TEST(DataNode, AnyWholeNumberIsWhole) {
    const DataNode root = DataNode::Parse(
        R"([1E1, 1.0e2, -0, -0.0, 2147483647e0, 1.5, 1e-1, 2147483648, -1e300, 9223372036854775807,
            18446744073709551615, true])",
        "A.json");
    const auto items = root.Items();
    EXPECT_EQ(items[0].AsInt(), 10);
    EXPECT_EQ(items[1].AsInt(), 100);
    EXPECT_EQ(items[2].AsInt(), 0);
    EXPECT_EQ(items[3].AsInt(), 0);
    EXPECT_EQ(items[4].AsInt(), 2147483647);
    // This is 2^63 - 1, which a double would round up to 2^63, so the exact match shows that the
    // number is not read through one.
    EXPECT_EQ(items[9].AsInteger(0, std::numeric_limits<std::int64_t>::max()),
              std::numeric_limits<std::int64_t>::max());
    EXPECT_EQ(items[1].AsInteger(100, 100), 100);
    for (const int refused : {5, 6, 11}) {
        EXPECT_THAT([&] { items[refused].AsInt(); },
                    FailsWith(fmt::format("[{}]: expected a whole number", refused)));
    }
    // These are whole but do not fit an int, so the complaint gives the range instead of the kind.
    for (const int refused : {7, 8, 9, 10}) {
        EXPECT_THAT([&] { items[refused].AsInt(); },
                    FailsWith(fmt::format("[{}]: expected a number from -2147483648 to", refused)));
    }
    EXPECT_THAT([&] { items[0].AsInteger(0, 9); }, FailsWith("expected a number from 0 to 9"));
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
    // Unlike 1e300, which parses and fails later as a float, -1e999 is beyond even a double and is
    // refused at once.
    EXPECT_THAT([] { DataNode::Parse("{\"a\": [1,\n   -1e999]}", "A.json"); },
                FailsWith("A.json: line 2, column 4: number overflow parsing '-1e999'"));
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
        // The repeated k1 keeps its first position but takes the later value, so the members are
        // the numbered keys and "list".
        ASSERT_EQ(members.size(), count + 1);
        EXPECT_EQ(members[1].first, "k1");
        EXPECT_EQ(members[1].second.AsText(), "again");
        EXPECT_EQ(members[count - 1].second.AsInt(), count - 1);
        const auto items = root["list"].Items();
        ASSERT_EQ(items.size(), 6);
        EXPECT_TRUE(items[0].IsNull() && items[1].AsBool() && items[5].IsRecord());
        EXPECT_EQ(items[2].AsInt(), -1);
        EXPECT_EQ(items[3].AsDouble(), 2.5);
        EXPECT_THAT([&] { items[4].AsInt(); }, FailsWith("list[4]: expected a number"));
    }
    const DataNode replaced = DataNode::Parse(R"({"a": [1, [2]], "a": {"b": [3]}})", "B.json");
    EXPECT_EQ(replaced["a"]["b"].Items().at(0).AsInt(), 3);
}

TEST(DataNode, NestsUpToTheLimit) {
    constexpr int kLimit = 600;
    for (const char* inside : {"1", ""}) {
        const auto nested = [&](int depth) {
            return "\n " + std::string(depth, '[') + inside + std::string(depth, ']');
        };
        EXPECT_TRUE(DataNode::Parse(nested(kLimit), "A.json").IsList());
        // The line starts with a space, so the bracket at depth 601 stands in column 602.
        EXPECT_THAT([&] { DataNode::Parse(nested(kLimit + 1), "A.json"); },
                    FailsWith("A.json: line 2, column 602: nested deeper than 600 levels"));
    }
}

// Freeing may not throw, so it may not allocate either: not even when memory has run out.
TEST(DataNode, IsFreedWithoutAllocating) {
    std::optional<DataNode> root =
        DataNode::Parse(R"({"a": [1, [2, {"b": [3]}]], "a": {"c": {}}, "d": [[[]]]})", "A.json");
    // Counting starts after Parse, which may allocate, and the optional lets reset() destroy the
    // tree before the count is read.
    const Testing::AllocationCounter allocations;
    root.reset();
    EXPECT_EQ(allocations.Count(), 0);
}

} // namespace
} // namespace Vesk
