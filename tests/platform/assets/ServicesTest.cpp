#include "platform/assets/AppPaths.h"
#include "platform/assets/services/Browser.h"
#include "platform/assets/services/Preferences.h"
#include "platform/base/Files.h"
#include "support/LogCapture.h"
#include "support/TestApp.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <iomanip>
#include <sstream>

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

std::filesystem::path StoreFile() {
    return AppPaths::Persistent() / "Preferences.txt";
}

// How the store was read before changes were appended: it stops at the first line it cannot read.
std::map<std::string, std::string> ReadTheOldWay(const std::string& content) {
    std::map<std::string, std::string> values;
    std::istringstream text(content);
    while (!(text >> std::ws).eof()) {
        std::string key;
        std::string value;
        if (text.peek() != '"' || !(text >> std::quoted(key) >> std::quoted(value))) {
            break;
        }
        values[key] = value;
    }
    return values;
}

TEST(PreferencesTest, ChangesAreAppendedInTheFormThatEarlierVersionsRead) {
    const TestApp app;
    Files::Write(StoreFile(), "\"kept\" \"1\"\n\"gone\" \"2\"\n");
    Preferences::Set("new", "a \"b\"");
    Preferences::Set("kept", "3");
    Preferences::Remove("gone");
    Preferences::Set("empty", "");

    EXPECT_THAT(Files::Read(StoreFile()), testing::StartsWith("\"kept\" \"1\"\n\"gone\" \"2\"\n"));
    const std::map<std::string, std::string> expected = {
        {"kept", "3"}, {"gone", ""}, {"new", "a \"b\""}, {"empty", ""}};
    EXPECT_EQ(ReadTheOldWay(Files::Read(StoreFile())), expected);
    ContinueInACopyOfThePersistentFolder();
    EXPECT_EQ(Preferences::Get("kept"), "3");
    EXPECT_FALSE(Preferences::Has("gone"));
    EXPECT_TRUE(Preferences::Has("empty"));
}

TEST(PreferencesTest, TheFileIsWrittenAnewBeforeItOutgrowsWhatItKeeps) {
    const TestApp app;
    const std::string value(100, 'v');
    for (int round = 0; round < 2'000; ++round) {
        Preferences::Set(fmt::format("key {}", round % 10), fmt::format("{} {}", value, round));
    }
    EXPECT_LT(std::filesystem::file_size(StoreFile()), 80'000);
    ContinueInACopyOfThePersistentFolder();
    EXPECT_EQ(Preferences::Get("key 9"), value + " 1999");
}

TEST(PreferencesTest, ADamagedLineIsLeftOutAndTheFileKeptBesideTheNewOne) {
    const TestApp app;
    const std::string damaged = "\"a\" \"1\"\n\"b\" torn\n\"c\" \"3\"\n";
    Files::Write(StoreFile(), damaged);

    EXPECT_EQ(Preferences::Get("a"), "1");
    EXPECT_FALSE(Preferences::Has("b"));
    EXPECT_EQ(Preferences::Get("c"), "3");
    EXPECT_TRUE(TakeWarning("Preferences.txt: line 2 is damaged, and is left out"));
    Preferences::Set("d", "4");
    EXPECT_TRUE(TakeLog(Log::Level::Info, "Preferences-damaged.txt"));
    EXPECT_EQ(Files::Read(AppPaths::Persistent() / "Preferences-damaged.txt"), damaged);

    ContinueInACopyOfThePersistentFolder();
    EXPECT_EQ(Preferences::Get("c") + Preferences::Get("d"), "34");
}

TEST(PreferencesTest, AFileThatCannotBeReadIsKeptBesideTheNewOne) {
    const TestApp app;
    Files::Write(StoreFile(), "\"a\" \"1\"\n");
    const std::uintmax_t tooLarge = Files::kDefaultSizeLimit + 1;
    std::filesystem::resize_file(StoreFile(), tooLarge);

    EXPECT_FALSE(Preferences::Has("a"));
    EXPECT_TRUE(TakeWarning("larger than"));
    Preferences::Set("b", "2");
    EXPECT_TRUE(TakeLog(Log::Level::Info, "Preferences-damaged.txt"));
    EXPECT_EQ(std::filesystem::file_size(AppPaths::Persistent() / "Preferences-damaged.txt"),
              tooLarge);
    EXPECT_EQ(Files::Read(StoreFile()), "\"b\" \"2\"\n");
}

// What a kill in the middle of appending a change leaves.
TEST(PreferencesTest, ALastLineCutShortIsLeftOutWithoutAWarning) {
    for (const std::string_view torn : {"\"b\" \"torn", "\"b\" \"x\\", "\"b"}) {
        const TestApp app;
        Files::Write(StoreFile(), fmt::format("\"a\" \"1\"\n{}", torn));

        EXPECT_EQ(Preferences::Get("a"), "1") << torn;
        EXPECT_FALSE(Preferences::Has("b"));
        EXPECT_TRUE(TakeLog(Log::Level::Info, "Preferences.txt: line 2 was cut short"));
        Preferences::Set("c", "3");
        EXPECT_EQ(Files::Read(StoreFile()), "\"a\" \"1\"\n\"c\" \"3\"\n");
    }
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
