#include "platform/assets/AppPaths.h"
#include "platform/assets/services/Browser.h"
#include "platform/assets/services/Preferences.h"
#include "platform/base/Disk.h"
#include "platform/base/Files.h"
#include "support/AppTest.h"
#include "support/LogCapture.h"
#include "support/PowerCutDisk.h"
#include "support/TestApp.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <atomic>
#include <condition_variable>
#include <iomanip>
#include <mutex>
#include <optional>
#include <set>
#include <sstream>
#include <thread>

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

// A passing failure, or a file too large to read: it is not put aside, and nothing is lost.
TEST(PreferencesTest, AFileThatCannotBeReadIsLeftAsItIsUntilItCanBe) {
    const TestApp app;
    const std::string old = "\"a\" \"1\"\n\"b\" \"2\"\n";
    Files::Write(StoreFile(), old);
    std::filesystem::resize_file(StoreFile(), Files::kDefaultSizeLimit + 1);

    Preferences::Set("c", "3");
    Preferences::Remove("b");
    EXPECT_TRUE(TakeWarning("larger than 536870912 bytes; it is left as it is"));
    EXPECT_EQ(Preferences::Get("c"), "3");
    EXPECT_EQ(std::filesystem::file_size(StoreFile()), Files::kDefaultSizeLimit + 1);
    EXPECT_FALSE(std::filesystem::exists(AppPaths::Persistent() / "Preferences-damaged.txt"));

    std::filesystem::resize_file(StoreFile(), old.size());
    Preferences::Set("d", "4");
    ContinueInACopyOfThePersistentFolder();
    EXPECT_EQ(Preferences::Get("a") + Preferences::Get("c") + Preferences::Get("d"), "134");
    EXPECT_FALSE(Preferences::Has("b"));
}

// What a kill in the middle of appending a change leaves, or a power cut that kept the file's new
// length but not its bytes.
TEST(PreferencesTest, ALastLineCutShortIsLeftOutWithoutAWarning) {
    using namespace std::string_view_literals;
    // The fourth was written before newlines inside quotes were written as \n.
    for (const std::string_view torn : {"\"b\" \"torn"sv, "\"b\" \"x\\"sv, "\"b"sv,
                                        "\"b\nkey\" \"v1"sv, "\0\0\0"sv, "\"b\" \"x\0\0"sv}) {
        const TestApp app;
        Files::Write(StoreFile(), fmt::format("\"a\" \"1\"\n{}", torn));

        EXPECT_EQ(Preferences::Get("a"), "1") << torn;
        EXPECT_FALSE(Preferences::Has("b"));
        EXPECT_TRUE(TakeLog(Log::Level::Info, "Preferences.txt: line 2 was cut short"));
        Preferences::Set("c", "3");
        EXPECT_EQ(Files::Read(StoreFile()), "\"a\" \"1\"\n\"c\" \"3\"\n");
    }
}

// Cut anywhere in its line, a change to a key that holds a newline is never taken for damage.
TEST(PreferencesTest, AKeyWithANewlineIsOneLineThatAKillCutsShort) {
    std::string lines;
    {
        const TestApp app;
        Preferences::Set("a", "1");
        Preferences::Set("two\nlines", "v");
        lines = Files::Read(StoreFile());
    }
    // Without its last quote, or more.
    const std::size_t whole = lines.size() - 2;
    for (std::size_t length = std::string_view("\"a\" \"1\"\n").size() + 1; length <= whole;
         ++length) {
        const TestApp app;
        Files::Write(StoreFile(), lines.substr(0, length));
        EXPECT_EQ(Preferences::Get("a"), "1");
        EXPECT_FALSE(Preferences::Has("two\nlines"));
        EXPECT_TRUE(TakeLog(Log::Level::Info, "line 2 was cut short")) << length;
    }
}

TEST(PreferencesTest, FilesThatHoldNewlinesInsideTheQuotesStillLoad) {
    const TestApp app;
    Files::Write(StoreFile(), "\"two\nlines\" \"a\nb\"\n\"c\" \"3\"\n");
    EXPECT_EQ(Preferences::Get("two\nlines"), "a\nb");
    EXPECT_EQ(Preferences::Get("c"), "3");
}

// Another client's lock is held here by another handle on the folder, as a second process's is.
TEST(PreferencesTest, AClientThatFindsTheFolderTakenKeepsItsChangesForItsRunOnly) {
    const TestApp app;
    const std::string old = "\"a\" \"1\"\n";
    Files::Write(StoreFile(), old);
    const Files::FolderLock other(AppPaths::Persistent());

    Preferences::Set("b", "2");
    Preferences::SyncAndWait();
    EXPECT_TRUE(TakeWarning(fmt::format("{}: another client is using these preferences",
                                        AppPaths::Persistent().string())));
    EXPECT_EQ(Preferences::Get("a") + Preferences::Get("b"), "12");
    EXPECT_EQ(Files::Read(StoreFile()), old);
}

// A file system that has no locks, or has run out of them.
TEST(PreferencesTest, AFolderThatCannotBeLockedIsUsedAsASecondClientWould) {
    struct LocklessDisk : Disk {
        int Lock(int /*folder*/) override {
            errno = ENOLCK;
            return -1;
        }
    };
    const TestApp app;
    const std::string old = "\"a\" \"1\"\n";
    Files::Write(StoreFile(), old);
    LocklessDisk disk;
    Disk::Use(&disk);

    Preferences::Set("b", "2");
    Preferences::Set("c", "3");
    Preferences::SyncAndWait();
    Disk::Use(nullptr);
    EXPECT_TRUE(TakeWarning(fmt::format("{}: these preferences cannot be locked: No locks "
                                        "available; what this client stores lasts only until it "
                                        "quits",
                                        AppPaths::Persistent().string())));
    EXPECT_EQ(Preferences::Get("a") + Preferences::Get("b") + Preferences::Get("c"), "123");
    EXPECT_EQ(Files::Read(StoreFile()), old);
}

// What something other than the store may do to its file while it is kept open.
void ReplaceWithANewFile() {
    Files::Write(StoreFile(), "\"other\" \"x\"\n");
}
void ReplaceWithAFolder() {
    std::filesystem::remove(StoreFile());
    std::filesystem::create_directory(StoreFile());
}
void CutToNothing() {
    std::filesystem::resize_file(StoreFile(), 0);
}
void Delete() {
    std::filesystem::remove(StoreFile());
}

// Whether a sync was asked of anything that is not a regular file.
struct SyncWatchingDisk : Disk {
    int SyncData(int file) override {
        struct stat status {};
        if (fstat(file, &status) != 0 || !S_ISREG(status.st_mode)) {
            ++notFiles;
        }
        return Disk::SyncData(file);
    }
    std::atomic<int> notFiles = 0;
};

TEST(PreferencesTest, AFileChangedFromOutsideIsWrittenAnewWithAWarning) {
    for (void (*change)() : {ReplaceWithANewFile, CutToNothing, Delete}) {
        const TestApp app;
        Preferences::Set("a", "1");
        Preferences::Set("b", "2");
        change();
        Preferences::Set("c", "3");
        EXPECT_TRUE(TakeWarning("Preferences.txt: it was changed by something else while this "
                                "client was using it, and is written anew"));
        const std::string bytes = Files::Read(StoreFile());
        EXPECT_EQ(bytes.find('\0'), std::string::npos);
        ContinueInACopyOfThePersistentFolder();
        EXPECT_EQ(Preferences::Get("a") + Preferences::Get("b") + Preferences::Get("c"), "123");
        EXPECT_FALSE(Preferences::Has("other"));
    }
}

// The file is looked for along the whole path, where a folder put in place of the store's makes it
// another file, though the one that the store holds open is still in the folder that moved.
TEST(PreferencesTest, AFolderPutInPlaceOfTheStoresIsSeenAndWrittenAnew) {
    const TestApp app;
    Preferences::Set("a", "1");
    std::filesystem::rename(AppPaths::Persistent(), AppPaths::Persistent().string() + "-moved");
    std::filesystem::create_directory(AppPaths::Persistent());
    Preferences::Set("b", "2");
    Preferences::SyncAndWait();
    EXPECT_TRUE(TakeWarning("it was changed by something else"));
    ContinueInACopyOfThePersistentFolder();
    EXPECT_EQ(Preferences::Get("a") + Preferences::Get("b"), "12");
}

// After the last change, the sync at a pause or quit is the last chance to see it.
TEST(PreferencesTest, AFileReplacedAfterTheLastChangeIsWrittenAnewAtTheQuit) {
    const TestApp app;
    Preferences::Set("a", "1");
    ReplaceWithANewFile();
    Preferences::SyncAndWait();
    EXPECT_TRUE(TakeWarning("it was changed by something else"));
    ContinueInACopyOfThePersistentFolder();
    EXPECT_EQ(Preferences::Get("a"), "1");
}

TEST(PreferencesTest, AFolderInPlaceOfTheFileIsNeverWrittenNorSynced) {
    const TestApp app;
    Preferences::Set("a", "1");
    ReplaceWithAFolder();
    SyncWatchingDisk disk;
    Disk::Use(&disk);
    Preferences::Set("b", "2");
    Preferences::StartSyncIfDue();
    Preferences::SyncAndWait();
    Disk::Use(nullptr);
    EXPECT_TRUE(TakeWarning("it was changed by something else"));
    EXPECT_TRUE(TakeWarning("Preferences.txt: it is a folder"));
    EXPECT_EQ(disk.notFiles, 0);
    EXPECT_TRUE(std::filesystem::is_empty(StoreFile()));
    EXPECT_EQ(Preferences::Get("a") + Preferences::Get("b"), "12");
}

// What the end under memory reports of the store.
TEST(PreferencesTest, TheSyncAtTheEndFailsOnlyWhenAChangeWasNotWritten) {
    const TestApp app;
    EXPECT_FALSE(Preferences::Has("a"));
    EXPECT_TRUE(Preferences::SyncAtTheEnd());
    Preferences::Set("a", "1");
    EXPECT_TRUE(Preferences::SyncAtTheEnd());
    std::filesystem::remove(StoreFile());
    std::filesystem::create_directory(StoreFile());
    Preferences::Set("b", "2");
    EXPECT_TRUE(TakeWarning("it is a folder"));
    TakeProblems();
    EXPECT_FALSE(Preferences::SyncAtTheEnd());
    std::filesystem::remove(StoreFile());
    Preferences::Set("c", "3");
    EXPECT_TRUE(Preferences::SyncAtTheEnd());
}

// A frame's sync is handed to a thread of its own, which syncs while the frame goes on; the one at
// a pause or quit waits for it, and has nothing more to sync.
TEST(PreferencesTest, TheFramesSyncDoesNotWaitForTheDisk) {
    struct SlowDisk : Disk {
        int SyncData(int file) override {
            std::unique_lock lock(mutex);
            entered = std::this_thread::get_id();
            changed.notify_all();
            changed.wait_for(lock, std::chrono::seconds(10), [this] { return release; });
            ++synced;
            return Disk::SyncData(file);
        }
        std::mutex mutex;
        std::condition_variable changed;
        std::optional<std::thread::id> entered;
        bool release = false;
        int synced = 0;
    };
    const TestApp app;
    Preferences::Set("a", "1");
    SlowDisk disk;
    Disk::Use(&disk);
    Preferences::Set("b", "2");
    Preferences::StartSyncIfDue();
    {
        std::unique_lock lock(disk.mutex);
        EXPECT_EQ(disk.synced, 0);
        EXPECT_TRUE(disk.changed.wait_for(lock, std::chrono::seconds(10),
                                          [&disk] { return disk.entered.has_value(); }));
        EXPECT_NE(disk.entered, std::this_thread::get_id());
        disk.release = true;
    }
    disk.changed.notify_all();
    Preferences::SyncAndWait();
    Disk::Use(nullptr);
    EXPECT_EQ(disk.synced, 1);
}

// Whether a new file beside the store's waits for its sync.
bool ADraftWaits() {
    for (const auto& entry : std::filesystem::directory_iterator(AppPaths::Persistent())) {
        if (entry.path().extension() == ".tmp") {
            return true;
        }
    }
    return false;
}

// The file written anew as it outgrows what it keeps is synced by the sync thread as well, while
// the changes go on to the old one, and takes its place once it is synced.
TEST(PreferencesTest, AFileWrittenAnewIsSyncedOffTheFrame) {
    struct HeldDisk : Disk {
        int SyncData(int file) override {
            Hold();
            return Disk::SyncData(file);
        }
        int SyncFolder(int folder) override {
            Hold();
            return Disk::SyncFolder(folder);
        }
        void Hold() {
            std::unique_lock lock(mutex);
            onTheFrame += std::this_thread::get_id() == frame ? 1 : 0;
            released.wait_for(lock, std::chrono::seconds(10), [this] { return release; });
        }
        std::mutex mutex;
        std::condition_variable released;
        const std::thread::id frame = std::this_thread::get_id();
        int onTheFrame = 0;
        bool release = false;
    };
    const TestApp app;
    const std::string value(100, 'v');
    Preferences::Set("key", value);
    HeldDisk disk;
    Disk::Use(&disk);
    int change = 0;
    for (; change < 2'000 && !ADraftWaits(); ++change) {
        Preferences::Set("key", value + std::to_string(change));
    }
    EXPECT_TRUE(ADraftWaits());
    Preferences::Set("key", "last");
    Preferences::StartSyncIfDue();
    {
        const std::scoped_lock lock(disk.mutex);
        EXPECT_EQ(disk.onTheFrame, 0);
        disk.release = true;
    }
    disk.released.notify_all();
    for (int frame = 0; frame < 1'000 && ADraftWaits(); ++frame) {
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
        Preferences::StartSyncIfDue();
    }
    EXPECT_FALSE(ADraftWaits());
    EXPECT_LT(std::filesystem::file_size(StoreFile()), 1'000);
    EXPECT_EQ(disk.onTheFrame, 0);
    Preferences::SyncAndWait();
    Disk::Use(nullptr);
    ContinueInACopyOfThePersistentFolder();
    EXPECT_EQ(Preferences::Get("key"), "last");
}

// Whether something was written since the last sync.
struct DirtyDisk : Disk {
    ssize_t WriteAt(int file, const void* bytes, std::size_t size, off_t offset) override {
        dirty = true;
        return Disk::WriteAt(file, bytes, size, offset);
    }
    int SyncData(int file) override {
        dirty = false;
        return Disk::SyncData(file);
    }
    std::atomic<bool> dirty = false;
};

class PreferencesAppTest : public AppTest {};

TEST_F(PreferencesAppTest, APauseAndAQuitWaitUntilTheDiskHoldsEveryChange) {
    DirtyDisk disk;
    Disk::Use(&disk);
    Application& application = Start();
    Preferences::Set("a", "1");
    Step();
    Preferences::Set("b", "2");
    application.SetPaused(true);
    EXPECT_FALSE(disk.dirty);

    application.SetPaused(false);
    Preferences::Set("c", "3");
    application.ForceQuit();
    EXPECT_EQ(application.Run(), EXIT_SUCCESS);
    EXPECT_FALSE(disk.dirty);
    Disk::Use(nullptr);
}

std::size_t ThreadCount() {
    return static_cast<std::size_t>(
        std::distance(std::filesystem::directory_iterator("/proc/self/task"),
                      std::filesystem::directory_iterator()));
}

// Or a process that forks after an app, as a test does, hangs when its child lets the store go.
TEST_F(PreferencesAppTest, TheStoresSyncThreadEndsWithTheApp) {
    const std::size_t threads = ThreadCount();
    Start();
    Preferences::Set("a", "1");
    Step();
    Stop();
    EXPECT_EQ(ThreadCount(), threads);
    EXPECT_EQ(Preferences::Get("a"), "1");
}

// Values of 4 KiB, so that the file is written anew part way.
constexpr int kChangesInALife = 24;
constexpr std::size_t kLargeValue = 4096;

struct Change {
    std::string key;
    std::optional<std::string> value;
};

// A store's first file, changes each made to last, a rewrite, and changes after it.
std::vector<Change> ALife() {
    std::vector<Change> changes;
    for (int round = 0; round < kChangesInALife; ++round) {
        changes.push_back({"large", std::string(kLargeValue, 'a') + std::to_string(round)});
        changes.push_back({fmt::format("small {}", round % 3), std::to_string(round)});
        if (round % 5 == 4) {
            changes.push_back({"small 1", std::nullopt});
        }
    }
    return changes;
}

// What each key may hold after a cut, when the first `lasting` changes were made to last.
void ExpectEveryChangeThatWasMadeToLast(const std::vector<Change>& changes, std::size_t lasting) {
    std::map<std::string, std::set<std::optional<std::string>>> allowed;
    for (std::size_t index = 0; index < changes.size(); ++index) {
        auto& values = allowed[changes[index].key];
        if (index < lasting) {
            values.clear();
        }
        if (index >= lasting && values.empty()) {
            values.insert(std::nullopt);
        }
        values.insert(changes[index].value);
    }
    for (const auto& [key, values] : allowed) {
        const std::optional<std::string> value =
            Preferences::Has(key) ? std::optional(Preferences::Get(key)) : std::nullopt;
        EXPECT_TRUE(values.contains(value)) << key << " after " << lasting << " changes";
    }
}

struct Life {
    // How many of the changes were made to last before the cut.
    std::size_t lasting = 0;
    std::map<PowerCutDisk::Tail, std::map<std::string, std::string>> left;
    int steps = 0;
    bool wentOnTheSyncThread = false;
};

// In the current persistent folder, with the power cut at that step; 0 for none. Each change is
// followed by a frame's sync, and every third by the wait of a pause as well.
Life Live(const std::vector<Change>& changes, int cut) {
    constexpr std::size_t kChangesBetweenPauses = 3;
    Life life;
    PowerCutDisk disk(AppPaths::Persistent(), cut);
    for (std::size_t index = 0; index < changes.size() && !disk.IsOff(); ++index) {
        const Change& change = changes[index];
        if (change.value) {
            Preferences::Set(change.key, *change.value);
        } else {
            Preferences::Remove(change.key);
        }
        Preferences::StartSyncIfDue();
        if (index % kChangesBetweenPauses == 0) {
            Preferences::SyncAndWait();
            life.lasting = disk.IsOff() ? life.lasting : index + 1;
        }
    }
    Preferences::SyncAndWait();
    life.steps = disk.Steps();
    life.wentOnTheSyncThread = disk.WentOnAnotherThread();
    for (const PowerCutDisk::Tail tail : PowerCutDisk::kTails) {
        life.left[tail] = disk.WhatIsLeft(tail);
    }
    return life;
}

TEST(PreferencesTest, APowerCutAtAnyStepLosesNothingThatWasMadeToLast) {
    const std::vector<Change> changes = ALife();
    int steps = 0;
    {
        const TestApp app;
        steps = Live(changes, 0).steps;
    }
    EXPECT_GT(steps, 2 * kChangesInALife);
    int cutsOnTheSyncThread = 0;
    for (int cut = 1; cut <= steps; ++cut) {
        const TestApp app;
        const std::string persistent = AppPaths::Persistent().string();
        const Life life = Live(changes, cut);
        cutsOnTheSyncThread += life.wentOnTheSyncThread ? 1 : 0;
        TakeProblems();
        for (const auto& [tail, files] : life.left) {
            const std::filesystem::path after =
                fmt::format("{}-after-{}", persistent, static_cast<int>(tail));
            std::filesystem::create_directory(after);
            for (const auto& [name, content] : files) {
                Files::Write(after / name, content);
            }
            AppPaths::Set(AppPaths::Package(), after);
            ExpectEveryChangeThatWasMadeToLast(changes, life.lasting);
            EXPECT_THAT(TakeProblems(), testing::IsEmpty())
                << "cut at step " << cut << ", tail " << static_cast<int>(tail);
        }
    }
    EXPECT_GT(cutsOnTheSyncThread, 0);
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
