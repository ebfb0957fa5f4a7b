/*
 * Boots the app headless on a package put together for the test file, then resumes a Lua runner
 * between frames until it reports how many cases failed. RunFile holds the order: folders,
 * application, first frame, runner, cases, quit. main starts the log capture before all of it, so
 * problems logged during the boot count as failures too.
 */
#include "harness/TestTable.h"
#include "host/Game.h"
#include "host/lua/LuaContex.h"
#include "platform/app/Application.h"
#include "platform/assets/AppPaths.h"
#include "platform/assets/Assets.h"
#include "platform/base/AllocationFaults.h"
#include "platform/base/Files.h"
#include "platform/base/ScriptMemory.h"
#include "platform/base/Text.h"
#include "platform/scene/SceneGraph.h"
#include "support/LogCapture.h"
#include "support/TestApp.h"

// Runs one script test file through the real host. See docs/testing.md.
namespace Vesk::Testing {
namespace {

namespace fs = std::filesystem;

// Game seconds per frame, fixed so that timing in the cases does not depend on the machine's
// speed.
constexpr double kStep = 0.02;

const fs::path kHarnessFolder = fs::path(VESK_SOURCE_DIR) / "tests/harness";
const fs::path kExampleFolder = fs::path(VESK_SOURCE_DIR) / "examples/village";

// The words of a first line such as "-- needs: graphics art".
struct Needs {
    // Only the first line is looked at; without the prefix all three needs are false.
    explicit Needs(const fs::path& file) {
        const std::string line = Text::Split(Files::Read(file), '\n').front();
        const auto has = [&](std::string_view word) {
            return line.starts_with("-- needs:") && Text::Contains(line, word);
        };
        graphics = has("graphics");
        art = has("art");
        example = has("example");
    }

    bool graphics;
    bool art;
    bool example;
};

// The allocations of the scripts' memory counted before the file's own begin.
std::uint64_t startUpAllocations = 0;

// Fails the allocation that VESK_FAIL_ALLOCATION counts to, from 1, once; or with
// VESK_FAIL_MODE=on, every one from then on. 0 only counts. See docs/testing.md.
void ArmAllocationFault() {
    const char* nth = std::getenv("VESK_FAIL_ALLOCATION");
    if (nth == nullptr) {
        return;
    }
    const char* mode = std::getenv("VESK_FAIL_MODE");
    const bool fromThenOn = mode != nullptr && std::string_view(mode) == "on";
    AllocationFaults::Arm(std::strtoull(nth, nullptr, 10), fromThenOn
                                                               ? AllocationFaults::Mode::FromThenOn
                                                               : AllocationFaults::Mode::Once);
}

// Prints only when the variable is set. A run with 0 therefore shows the total, which is the
// highest number worth asking to fail.
void ReportAllocations() {
    if (std::getenv("VESK_FAIL_ALLOCATION") == nullptr) {
        return;
    }
    using Site = AllocationFaults::Site;
    fmt::print("allocations: {} at start-up, {} in all; failed {} in the script heap, {} in the "
               "budget, of which {} did not reach the script\n",
               startUpAllocations, AllocationFaults::Counted(),
               AllocationFaults::Failed(Site::Heap), AllocationFaults::Failed(Site::Budget),
               AllocationFaults::Unraised());
}

// The frame loop contains what fails in it; what it lets out is a fault.
void Step(Application& application) {
    try {
        application.Step();
    } catch (const std::exception& error) {
        fmt::print("FAILED: an exception escaped the frame: {}\n", error.what());
        throw;
    }
}

// A folder that does not exist is passed over, so a test file needs no fixtures.
void CopyIntoPackage(const fs::path& folder) {
    if (Files::IsFolder(folder)) {
        fs::copy(folder, AppPaths::Package(),
                 fs::copy_options::recursive | fs::copy_options::overwrite_existing);
    }
}

AppOptions PrepareApp(const fs::path& file) {
    const Needs needs(file);
    CopyIntoPackage(needs.example ? kExampleFolder : kHarnessFolder / "app");
    // Copied second, so that a fixture replaces a file of the same path from the app.
    CopyIntoPackage(file.parent_path() / "fixtures");
    AppOptions options;
    options.app = AppPaths::Package();
    options.data = AppPaths::Persistent();
    options.headless = true;
    options.fixedStep = kStep;
    options.graphics = needs.graphics;
    // Holds its own copy of needs, because the application calls it after this function has
    // returned. The asset roots are added before the game, which may load from them as it starts.
    options.populate = [needs] {
        if (needs.art) {
            Assets::AddRoot(kExampleFolder / "BuiltIn");
            Assets::AddRoot(AppPaths::Package() / "BuiltIn");
        }
        Game::AddToLevel();
    };
    return options;
}

// Needs a booted game, since the Lua state is the game's own. The Test table is built before
// Runner.lua runs, and Begin comes last, once everything it may use is loaded.
void LoadRunner(const fs::path& file, std::string_view filter, bool sabotage) {
    ILuaState& lua = Require(Game::LuaApi());
    LuaModule().Build<TestTable>();
    LuaState::Entered([&] {
        if (lua.L_DoFile((kHarnessFolder / "Runner.lua").string()) != ThreadStatus::Ok) {
            lua.Error();
        }
    });
    if (sabotage) {
        LuaCall::GlobalMethod("Test", "Require").Run("robustness/driver/Saboteur");
    }
    // Read just before Begin, so what the boot, the runner and the saboteur allocated all counts
    // as start-up.
    startUpAllocations = AllocationFaults::Counted();
    LuaCall::GlobalMethod("Test", "Begin").Run(file.string(), filter);
}

// Why the cases' runner stopped, when it did.
std::string runnerFailure;

// The failed call itself returns only an empty optional, so the reason is kept here for RunCases
// to print.
void KeepRunnerFailure(std::string_view message) {
    runnerFailure = message;
    Log::Warning("{}", message);
}

// Returns how many cases failed.
int RunCases(Application& application) {
    while (true) {
        // A case that quits on purpose calls AllowQuit first, which leaves the number to return
        // here. Without it a quit means that the remaining cases never ran, and that is an error.
        if (application.HasQuit() || Game::LuaApi() == nullptr) {
            if (TestTable::failuresAtQuit) {
                return *TestTable::failuresAtQuit;
            }
            throw Error("the app quit before the last case");
        }
        // Checked each time round, so a leftover value is blamed on the frame that left it and not
        // on a stack overflow much later.
        if (Game::LuaApi()->GetTop() != 0) {
            throw Error("a frame left {} values on the Lua stack", Game::LuaApi()->GetTop());
        }
        // Two optionals are nested here. An empty outer one means the call failed; an empty inner
        // one means cases are still running, so a frame is stepped and the runner resumed; a
        // number, 0 included, ends the loop.
        const auto failures = LuaCall::GlobalMethod("Test", "Resume")
                                  .ReportTo(KeepRunnerFailure)
                                  .Ask<std::optional<int>>();
        if (!failures) {
            // Said here as well as logged, since the hostile driver's runs ignore the log.
            fmt::print(stderr,
                       "FAILED: the cases' runner stopped: {} (Lua holds {} KiB, and what the "
                       "scripts made {} KiB, of a budget of {} KiB)\n",
                       runnerFailure, ScriptMemory::ScriptBytes() >> 10,
                       ScriptMemory::NativeBytes() >> 10, ScriptMemory::Budget() >> 10);
            return 1;
        }
        if (*failures) {
            return **failures;
        }
        Step(application);
    }
}

int RunFile(const fs::path& file, std::string_view filter, bool sabotage) {
    // Declared before the application, so it is destroyed after it.
    const TestApp folders;
    Application application(PrepareApp(file));
    // The first frame has to come before LoadRunner, which requires the Lua state of a running
    // game.
    Step(application);
    LoadRunner(file, filter, sabotage);
    const int failures = RunCases(application);
    // The quit is carried out by one more frame; the scene is then cleared while the application
    // still exists.
    application.ForceQuit();
    Step(application);
    SceneGraph::Clear();
    return failures;
}

} // namespace
} // namespace Vesk::Testing

int main(int argc, char** argv) {
    using namespace Vesk::Testing;
    const bool sabotage = argc > 1 && std::string_view(argv[1]) == "--sabotage";
    // "--sabotage a.test.lua pop" leaves the words "a.test.lua" and "pop"; without the flag they
    // start one place earlier.
    const std::vector<std::string_view> words(argv + (sabotage ? 2 : 1), argv + argc);
    if (words.empty()) {
        fmt::print(stderr,
                   "usage: vesk_script_tests [--sabotage] FILE.test.lua [part of a case's name]\n");
        return 2;
    }
    BeginLogCapture();
    ArmAllocationFault();
    // Starts at 1, so an exception that leaves RunFile counts as a failure.
    int failures = 1;
    try {
        failures = RunFile(std::filesystem::absolute(words[0]), words.size() > 1 ? words[1] : "",
                           sabotage);
    } catch (const std::exception& error) {
        fmt::print(stderr, "FAILED: {}\n", error.what());
    }
    for (const std::string& problem : TakeProblems()) {
        fmt::print(stderr, "FAILED: unexpected in the log: {}\n", problem);
        ++failures;
    }
    Vesk::Log::Redirect({});
    ReportAllocations();
    // The count itself is not returned, because an exit status keeps only its low 8 bits: 256
    // failures would read as 0.
    return failures == 0 ? EXIT_SUCCESS : EXIT_FAILURE;
}
