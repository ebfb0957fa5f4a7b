/*
 * Checks that Files replaces whole files, refuses what it cannot read or overwrite, and keeps
 * relative paths inside a root.
 */
#include "platform/base/Files.h"

#include "platform/base/Error.h"
#include "support/TestApp.h"

#include <gmock/gmock.h>

namespace Vesk {
namespace {

TEST(Files, WritesWholeFilesAndLeavesNoDraftBehind) {
    const Testing::TestApp app;
    const std::filesystem::path folder = app.Write("save/a", "old").parent_path();
    Files::Write(folder / "a", "new!");
    Files::Write(folder / "deep/b", "");
    EXPECT_EQ(Files::Read(folder / "a"), "new!");
    EXPECT_EQ(Files::Read(folder / "deep/b"), "");

    // The file holds four bytes, one more than the limit of 3.
    EXPECT_THROW(Files::Read(folder / "a", 3), Error);
    EXPECT_THROW(Files::Read(folder), Error);
    EXPECT_THROW(Files::Write(folder / "deep", "not over a folder"), Error);
    // The two entries are "a" and "deep"; a leftover draft would be a third.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder), {}), 2);
}

TEST(Files, ConfinesPathsToTheirRoot) {
    using namespace std::string_view_literals;
    EXPECT_EQ(Files::Confine("/root", "a/../b..c"), "/root/b..c");
    for (const std::string_view bad : {".."sv, "a/../../b"sv, "/etc/passwd"sv, "a\0b"sv}) {
        EXPECT_EQ(Files::Confine("/root", bad), std::nullopt) << bad;
    }
}

} // namespace
} // namespace Vesk
