#include "platform/assets/AppPaths.h"
#include "platform/assets/services/Browser.h"
#include "platform/assets/services/Preferences.h"
#include "platform/base/Files.h"
#include "support/LogCapture.h"
#include "support/TestApp.h"

#include <gtest/gtest.h>

namespace Vesk::Testing {
namespace {

// What the next run would find if this one were killed now.
void ContinueInACopyOfThePersistentFolder() {
    const std::filesystem::path copy = AppPaths::Persistent().string() + "-copy";
    std::filesystem::copy(AppPaths::Persistent(), copy);
    AppPaths::Set(AppPaths::Package(), copy);
}

TEST(PreferencesTest, EveryChangeIsOnDiskAtOnce) {
    const TestApp app;
    const std::string awkward("a \"b\"\n\\\0\xff", 9);
    Preferences::Set(awkward, awkward);
    Preferences::Set("empty", "");
    Preferences::Set("gone", "soon");
    Preferences::Remove("gone");

    ContinueInACopyOfThePersistentFolder();
    EXPECT_EQ(Preferences::Get(awkward), awkward);
    EXPECT_TRUE(Preferences::Has("empty"));
    EXPECT_FALSE(Preferences::Has("gone"));
    EXPECT_EQ(Preferences::Get("gone"), "");
}

TEST(PreferencesTest, ADamagedStoreKeepsWhatIsReadable) {
    const TestApp app;
    Files::Write(AppPaths::Persistent() / "Preferences.txt", "\"a\" \"1\"\n\"b\" \"torn");

    EXPECT_EQ(Preferences::Get("a"), "1");
    EXPECT_FALSE(Preferences::Has("b"));
    EXPECT_TRUE(TakeWarning("Preferences.txt: damaged"));
}

TEST(BrowserTest, OpensOnlyWebPages) {
    Browser::Open("HTTPS://example.com/?a=$(b)");
    for (const char* url : {"file:///etc/passwd", "--help", "javascript:1", "http://a\nb", ""}) {
        Browser::Open(url);
        EXPECT_TRUE(TakeWarning("only http and https")) << url;
    }
    EXPECT_EQ(Browser::LastOpened(), "HTTPS://example.com/?a=$(b)");
}

} // namespace
} // namespace Vesk::Testing
