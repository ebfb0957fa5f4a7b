#include "platform/base/DataNode.h"

#include "platform/base/Error.h"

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
    EXPECT_THAT([] { DataNode::Parse(std::string(100000, '['), "A.json"); },
                FailsWith("nested deeper"));
}

} // namespace
} // namespace Vesk
