/*
 * Tests that stored preferences survive a client that dies at a random moment and a disk that
 * refuses writes. KillTest forks a client that counts upwards in its store and reports each number
 * through a pipe; the parent kills it and compares the next run's first number with the last one
 * reported. SmallDiskTest mounts a tiny tmpfs over the data folder before the app starts, makes
 * writes fail, and then expects a later write to bring the file up to date.
 */
#include "host/Game.h"
#include "platform/assets/AppPaths.h"
#include "platform/assets/services/Preferences.h"
#include "platform/base/Files.h"
#include "support/AppTest.h"
#include "support/LogCapture.h"

#include <sched.h>
#include <sys/mount.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <fstream>
#include <random>
#include <thread>

namespace Vesk::Testing {
namespace {

namespace fs = std::filesystem;

std::ptrdiff_t PersistentFileCount() {
    return std::distance(fs::directory_iterator(AppPaths::Persistent()), {});
}

// It prints the number that it finds, or -1 for damage. Then it stores the next ones without end,
// and prints each when it is stored. The padding takes several blocks of the disk.
constexpr std::string_view kCountingScript = R"lua(
    tabDisplaySettings = {}
    function prestart()
        local padding = ("x"):rep(20000)
        local stored = PlayerPrefs:GetString("count")
        if not stored then
            PlayerPrefs:SetString("name", "Ada")
        end
        local count = tonumber((stored or "0" .. padding):match("^(%d+)" .. padding .. "$"))
        print("count " .. (PlayerPrefs:GetString("name") == "Ada" and count or -1))
        while true do
            count = count + 1
            PlayerPrefs:SetString("count", count .. padding)
            print("count " .. count)
        end
    end)lua";

class KillTest : public AppTest {
protected:
    // Starts the client in another process, kills it that long after its first number, and gives
    // the numbers that it printed.
    std::vector<int> RunAndKill(std::chrono::microseconds delay) {
        int ends[2];
        EXPECT_EQ(pipe(ends), 0);
        const pid_t client = fork();
        if (client == 0) {
            RunClient(ends[1]);
        }
        // The parent must drop its own writing end: read reports the end of the pipe only when no
        // process holds one, so the loop below would otherwise wait forever after the client's
        // death.
        close(ends[1]);
        std::vector<int> counts;
        for (int count = 0; read(ends[0], &count, sizeof count) == sizeof count;) {
            counts.push_back(count);
            // The kill is sent once, but reading goes on, because numbers written before the death
            // are still in the pipe.
            if (counts.size() == 1) {
                std::this_thread::sleep_for(delay);
                kill(client, SIGKILL);
            }
        }
        close(ends[0]);
        waitpid(client, nullptr, 0);
        return counts;
    }

private:
    [[noreturn]] void RunClient(int output) {
        Log::Redirect([output](Log::Level level, std::string_view line) {
            constexpr std::string_view kMark = "count ";
            if (level != Log::Level::Info) {
                fmt::print(stderr, "{}\n", line);
                std::_Exit(EXIT_FAILURE);
            }
            if (const std::size_t mark = line.find(kMark); mark != line.npos) {
                const int count = std::stoi(std::string(line.substr(mark + kMark.size())));
                // An int is far below the size up to which pipe writes are atomic, so a kill never
                // leaves part of a number.
                std::ignore = write(output, &count, sizeof count);
            }
        });
        options.populate = Game::AddToLevel;
        Step(5);
        // Reached only if the script did not loop. _Exit keeps the forked copy from carrying on
        // with its parent's test run.
        std::_Exit(EXIT_FAILURE);
    }
};

TEST_F(KillTest, TheClientStartsAgainWithTheOldOrTheNewPreferences) {
    constexpr int kKills = 200;
    constexpr int kLongestLifeMicroseconds = 20'000;
    files.Write("Resources/Scripts/Tovin/PreStart.lua", kCountingScript);
    std::mt19937 random;
    int stored = 0;
    int killsInsideAWrite = 0;
    // One run more than kKills, so that what the 200th kill left is started from as well.
    for (int run = 0; run <= kKills; ++run) {
        const std::vector<int> counts =
            RunAndKill(std::chrono::microseconds(random() % kLongestLifeMicroseconds));
        ASSERT_FALSE(counts.empty()) << "no start after " << run << " kills";
        // The script stores before it prints, so a client killed in between has stored one more
        // than it reported. After a last 41, both 41 and 42 are right, while 40 is a lost value
        // and -1 is damage.
        ASSERT_THAT(counts.front(), testing::AnyOf(stored, stored + 1));
        ASSERT_LE(PersistentFileCount(), 2) << "unfinished files pile up";
        stored = counts.back();
        killsInsideAWrite += PersistentFileCount() - 1;
    }
    fmt::print("{} values stored; {} kills left an unfinished file\n", stored, killsInsideAWrite);
}

// The persistent folder is a small disk that only this process sees, with one value stored.
class SmallDiskTest : public AppTest {
protected:
    static constexpr std::size_t kDiskSize = 64 << 10;

    void SetUp() override {
        const std::string size = fmt::format("size={}", kDiskSize);
        // The new namespaces come first, as they give the process the right to mount.
        if (!EnterOwnMounts() ||
            mount("tmpfs", options.data.c_str(), "tmpfs", 0, size.c_str()) != 0) {
            GTEST_SKIP() << "this process may not mount a file system";
        }
        Files::Write(StoreFile(), kStored);
    }

    // The app ends on the small disk, where its store is.
    void TearDown() override {
        // The app must end before its folder goes. After a skipped SetUp nothing is mounted, and
        // the failure of umount2 is ignored.
        Stop();
        umount2(options.data.c_str(), MNT_DETACH);
    }

    fs::path StoreFile() const { return options.data / "Preferences.txt"; }

    void ExpectWarningsAndNoLoss(std::string_view reason) {
        Step();
        EXPECT_EQ(Preferences::Get("name"), "Ada");
        Preferences::Set("level", kLevel);
        EXPECT_TRUE(TakeWarning(reason));
        // This short value must fail too, since the long one before it is still unwritten. Both
        // stay readable in memory while the file keeps its old content.
        Preferences::Set("name", "Bea");
        EXPECT_TRUE(TakeWarning(reason));
        EXPECT_EQ(Preferences::Get("level"), kLevel);
        EXPECT_EQ(Files::Read(StoreFile()), kStored);
    }

    void ExpectTheNextWriteToCatchUp() {
        Preferences::Set("name", "Bea");
        // Only the name is set here, yet the level that failed earlier has to reach the file with
        // it.
        EXPECT_EQ(Files::Read(StoreFile()),
                  fmt::format("\"level\" \"{}\"\n\"name\" \"Bea\"\n", kLevel));
        EXPECT_EQ(PersistentFileCount(), 1);
    }

private:
    static constexpr std::string_view kStored = "\"name\" \"Ada\"\n";
    // A change is appended to the file, and the last block of the file has room for a short one
    // even on a full disk.
    static inline const std::string kLevel = std::string(2 * 4096, '2');

    static bool EnterOwnMounts() {
        // The ids are read before unshare, because afterwards they show as the overflow id until a
        // map is written. Each map makes the user's own id 0 inside.
        const std::string user = fmt::format("0 {} 1", getuid());
        const std::string group = fmt::format("0 {} 1", getgid());
        if (unshare(CLONE_NEWUSER | CLONE_NEWNS) != 0) {
            return false;
        }
        // The order matters: without privileges the kernel accepts a gid_map only after setgroups
        // is denied. The flush makes a refused write show in the stream's state.
        return (std::ofstream("/proc/self/setgroups") << "deny" << std::flush) &&
               (std::ofstream("/proc/self/uid_map") << user << std::flush) &&
               (std::ofstream("/proc/self/gid_map") << group << std::flush);
    }
};

TEST_F(SmallDiskTest, AFullDiskGivesAWarningAndLosesNothing) {
    // The store already takes a block, so a ballast as large as the whole disk cannot fit and
    // fills what is left.
    std::ofstream(options.data / "Ballast") << std::string(kDiskSize, 'x');
    ExpectWarningsAndNoLoss("No space left");
    fs::remove(options.data / "Ballast");
    ExpectTheNextWriteToCatchUp();
}

TEST_F(SmallDiskTest, AReadOnlyFolderGivesAWarningAndLosesNothing) {
    // Done before the first Step starts the app, as the kernel refuses a read-only remount while a
    // file is open for writing.
    ASSERT_EQ(mount(nullptr, options.data.c_str(), nullptr, MS_REMOUNT | MS_RDONLY, nullptr), 0);
    ExpectWarningsAndNoLoss("Read-only");
    ASSERT_EQ(mount(nullptr, options.data.c_str(), nullptr, MS_REMOUNT, nullptr), 0);
    ExpectTheNextWriteToCatchUp();
}

} // namespace
} // namespace Vesk::Testing
