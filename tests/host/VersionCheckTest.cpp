/*
 * Runs the version check on a folder with a stored version and a patch, and looks at what is left
 * of them and what was logged.
 */
#include "host/VersionCheck.h"

#include "platform/assets/AppPaths.h"
#include "platform/base/Files.h"
#include "support/LogCapture.h"
#include "support/TestApp.h"

#include <gmock/gmock.h>

namespace Vesk::Testing {
namespace {

TEST(VersionCheck, OnlyOutdatedOrUnreadableStoresAreDeleted) {
    struct Case {
        const char* stored;
        const char* installed;
        bool deleted;
        Log::Level level = Log::Level::Info;
        const char* line = nullptr;
    };
    // A version is compared as one number: 1.2.4 becomes 10204. By the same sum 1.100.0 and 2.0.0
    // are both 20000, so that store is kept. An unreadable stored version deletes the store, an
    // unreadable installed one does not.
    const Case cases[] = {
        {"v='1.2.3';", "1.2.3", false},
        {"'1.100.0'", "2.0.0", false},
        {"v='1.2.3';", "1.2.4", true, Log::Level::Info, "appVer:10204  before:1.2.3"},
        {"'1.2'", "1.0.0", true, Log::Level::Error, "parse version string faied. 1.2"},
        {"1.2.3", "1.0.0", true, Log::Level::Error, "no quoted version"},
        {"'0.0.1'", "beta", false, Log::Level::Error, "parse version string faied. beta"},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.stored);
        const TestApp app;
        const std::filesystem::path folder = AppPaths::Persistent();
        Files::Write(folder / "Version.cfg", each.stored);
        Files::Write(folder / "Resources/Patch", "x");
        CheckReplaceGame(folder, each.installed);
        // Existing and being deleted must differ, so this checks both outcomes.
        EXPECT_NE(Files::IsFolder(folder / "Resources"), each.deleted);
        EXPECT_NE(Files::IsFile(folder / "Version.cfg"), each.deleted);
        EXPECT_TRUE(each.line == nullptr || TakeLog(each.level, each.line));
    }
}

} // namespace
} // namespace Vesk::Testing
