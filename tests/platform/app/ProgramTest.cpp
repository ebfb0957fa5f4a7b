/*
 * Runs the whole program inside the test process and checks its exit status, its logged problems
 * and the traces it leaves. Run turns the fixture's options and some extra arguments into a
 * command line for RunProgram, and gives back the status: 0 for success, 1 for a failed run, 2 for
 * wrong usage. Two components record their calls in static lists, which can still be read when the
 * run has destroyed its scene. The last tests set options directly and drive the app frame by
 * frame with Start and Step, so they can look at its state in between.
 */
#include "platform/app/Program.h"

#include "platform/assets/AppPaths.h"
#include "platform/assets/levels/Levels.h"
#include "platform/base/Clock.h"
#include "platform/base/Files.h"
#include "platform/base/Screen.h"
#include "platform/base/Text.h"
#include "platform/core/ScriptHeap.h"
#include "platform/input/Input.h"
#include "platform/math/Random.h"
#include "platform/render/textures/Image.h"
#include "platform/scene/Declare.h"
#include "support/AppTest.h"
#include "support/LogCapture.h"

#include <SDL2/SDL_events.h>

namespace Vesk {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

// Notes what reaches it, with the frame. It cancels every quit.
class Diarist : public Component {
public:
    // Static, so it outlives the component and holds "destroyed" too. Nothing clears it, so a
    // second test that calls Hire would find the first one's lines.
    static inline std::vector<std::string> diary;

    static void Describe(Fields<Diarist>& fields) { fields.Method("Note", &Diarist::Note); }
    static void Hire() { SceneObject::Create("Host").Add<Diarist>(); }

    void Note(std::string_view text) {
        diary.push_back(fmt::format("{} {}", Clock::Frame(), text));
    }

    void OnFocus(bool focused) override { Note(focused ? "focus" : "blur"); }
    void OnPause(bool paused) override { Note(paused ? "pause" : "resume"); }
    void OnDestroy() override { Note("destroyed"); }
    // The false answer cancels a quit that was asked for. A forced quit ignores it, and the note
    // tells the two apart.
    bool OnQuitRequest() override {
        Note(Application::Current().IsQuitForced() ? "forced" : "asked");
        return false;
    }
};

VESK_COMPONENT(Diarist, Component);

// Notes what its methods are given.
class Clerk : public Component {
public:
    // Kept from run to run, so a test that repeats runs has to clear it before each.
    static inline std::vector<std::string> taken;

    static void Describe(Fields<Clerk>& fields) {
        fields.Method("File", &Clerk::File);
        fields.Method("Weigh", &Clerk::Weigh);
        fields.Method("Sign", &Clerk::Sign);
        fields.Method("Stamp", &Clerk::Stamp);
        fields.Method("Complain", &Clerk::Complain);
    }

    void File(int number) { taken.push_back(fmt::format("file {}", number)); }
    void Weigh(float weight) { taken.push_back(fmt::format("weigh {}", weight)); }
    void Sign(std::string_view name) { taken.push_back(fmt::format("sign {}", name)); }
    void Stamp() { taken.emplace_back("stamp"); }
    void Complain() { Log::Warning("no such form"); }
};

VESK_COMPONENT(Clerk, Component);

class ProgramTest : public Testing::AppTest {
protected:
    // Words are parted at spaces, so neither a path nor an argument may contain one. The populate
    // function is handed to RunProgram, which calls it when the app starts.
    int Run(std::string_view arguments, std::function<void()> populate = {}) {
        const std::string line =
            fmt::format("vesk {} --headless --data {} {}", options.app.string(),
                        options.data.string(), arguments);
        // Without arguments the line ends in a space, which Trim takes off before the split.
        const std::vector<std::string> words = Text::Split(Text::Trim(line), ' ');
        // These pointers lead into the strings of words, which must stay unchanged until
        // RunProgram returns.
        std::vector<const char*> argv;
        for (const std::string& word : words) {
            argv.push_back(word.c_str());
        }
        return RunProgram(static_cast<int>(argv.size()), argv.data(), std::move(populate));
    }

    // For a run whose log goes to the console, as the shipped program's does.
    void ExitWithWarning(std::string_view arguments) {
        // EXPECT_EXIT matches its pattern against what the child process writes to stderr, so the
        // log must not be captured here.
        Log::Redirect({});
        const int status = Run(arguments, [] { Log::Warning("odd"); });
        // The status must become that of the child process. _Exit ends it at once, without running
        // destructors or going back into the test.
        std::_Exit(status);
    }
};

TEST_F(ProgramTest, WrongUsageGivesOneLineAndStatus2) {
    for (const char* arguments : {"--size 100", "--size 0x5", "--size 99999x5", "--frames 0",
                                  "--frames 1.5", "--fixed-step nan", "--bogus", "--level"}) {
        EXPECT_EQ(Run(arguments), 2) << arguments;
        // The single line must name the option at fault, which is the first word: "--size" for
        // "--size 100".
        EXPECT_THAT(Testing::TakeProblems(),
                    ElementsAre(HasSubstr(Text::Split(arguments, ' ')[0])));
    }
}

TEST_F(ProgramTest, ADamagedFileGivesOneLineAndStatus1) {
    // Files damaged by earlier cases stay damaged, so the order counts. The input.json cases run
    // with a bad Start.json, and the app.json cases with both others bad, yet one line is
    // expected. An app.json case moved to the front would hide the later complaints about
    // input.json.
    const struct {
        const char* file;
        const char* content;
        const char* complaint;
    } cases[] = {
        {"Levels/Start.json", R"({"objects": [{"components": {"Diarst": {}}}]})", "Diarist"},
        {"input.json", R"([{"frame": 1, "clik": [1, 2]}])", "click"},
        {"input.json", R"([{"frame": 1, "keyDown": "Hyper"}])", "Hyper"},
        {"input.json", R"([{"press": 0}])", "frame"},
        {"app.json", R"({"version": "1.2"})", "version"},
        {"app.json", R"({"name": "../elsewhere"})", "name"},
        {"app.json", R"({"scriptMemory": 8})", "scriptMemory: expected a number from 16"},
        {"app.json", "{", "app.json"},
    };
    // A valid empty list, so that the first case gets past the input and fails on its level.
    const std::string input = files.Write("input.json", "[]");
    for (const auto& [file, content, complaint] : cases) {
        files.Write(file, content);
        EXPECT_EQ(Run("--frames 1 --level Start --input " + input), 1) << content;
        EXPECT_THAT(Testing::TakeProblems(),
                    ElementsAre(AllOf(HasSubstr(file), HasSubstr(complaint))));
    }
    // The last case left a file here, and a folder cannot be created under a name that a file
    // holds.
    std::filesystem::remove(options.app / "app.json");
    std::filesystem::create_directory(options.app / "app.json");
    EXPECT_EQ(Run("--frames 1"), 1);
    EXPECT_TRUE(Testing::TakeError("app.json: not a file"));

    options.app /= "Missing";
    EXPECT_EQ(Run(""), 1);
    EXPECT_TRUE(Testing::TakeError("Missing: no such app folder"));
}

TEST_F(ProgramTest, ACallIsGivenWhatItsMethodTakesOrIsWrongUsage) {
    files.Write("Levels/Desk.json",
                R"({"objects": [{"name": "Desk", "components": {"Clerk": {}}}]})");
    // A value is read by the type of the method's parameter: "12" is a number for File but text
    // for Sign. File without a value is given 0, while Stamp refuses any value.
    const struct {
        const char* call;
        int status;
        const char* outcome;
    } cases[] = {
        {"File=12", 0, "file 12"},
        {"Weigh=2.5", 0, "weigh 2.5"},
        {"Sign=12", 0, "sign 12"},
        {"Stamp", 0, "stamp"},
        {"File", 0, "file 0"},
        {"File=abc", 2, R"(--call: Desk:File takes a whole number, not "abc")"},
        {"File=1.5", 2, "takes a whole number"},
        {"Weigh=heavy", 2, "takes a number"},
        {"Stamp=5", 2, R"(Desk:Stamp takes no value, not "5")"},
    };
    for (const auto& [call, status, outcome] : cases) {
        Clerk::taken.clear();
        EXPECT_EQ(Run(fmt::format("--level Desk --call Desk:{}", call)), status) << call;
        if (status == 0) {
            EXPECT_THAT(Clerk::taken, ElementsAre(outcome)) << call;
        } else {
            // A refused value must be noticed before the method is called, so besides the one
            // problem nothing may be recorded.
            EXPECT_THAT(Testing::TakeProblems(), ElementsAre(HasSubstr(outcome))) << call;
            EXPECT_THAT(Clerk::taken, testing::IsEmpty()) << call;
        }
    }
}

TEST_F(ProgramTest, ACallThatGivesAWarningFails) {
    files.Write("Levels/Desk.json",
                R"({"objects": [{"name": "Desk", "components": {"Clerk": {}}}]})");
    // Complain merely logs a warning and returns normally. During a call that is enough for status
    // 1, even without --strict, and a second line names the call.
    EXPECT_EQ(Run("--level Desk --call Desk:Complain"), 1);
    EXPECT_THAT(Testing::TakeProblems(),
                ElementsAre("no such form", HasSubstr("Desk:Complain failed")));
}

TEST_F(ProgramTest, AWarningFailsOnlyAStrictRun) {
    // The statement runs in a child process, so the _Exit in ExitWithWarning does not end the test
    // program.
    EXPECT_EXIT(ExitWithWarning("--frames 1"), testing::ExitedWithCode(0), "warning: odd");
    EXPECT_EXIT(ExitWithWarning("--frames 1 --strict"), testing::ExitedWithCode(1), "warning: odd");
}

TEST_F(ProgramTest, AnAppMayDeclareItsStartAFailure) {
    EXPECT_EQ(Run("", [] { Application::Current().Fail(); }), 1);
}

TEST_F(ProgramTest, TheLastFrameIsSavedInAFolderMadeForItOrTheRunFails) {
    // Neither "new" nor "folder" exists yet.
    const std::filesystem::path shot = options.data / "new/folder/last.png";
    EXPECT_EQ(Run("--frames 2 --size 32x16 --screenshot " + shot.string()), 0);
    EXPECT_EQ(Image::Decode(Files::Read(shot)).Width(), 32);
    // The check at the start leaves nothing behind.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(shot.parent_path()), {}), 1);

    // Found before the app starts.
    bool started = false;
    // Passed as the populate function, so the flag shows whether a run got as far as starting the
    // app.
    const auto start = [&] { started = true; };
    // The parent of this path is an ordinary file, so no folder can be made there, whatever rights
    // the user has.
    const std::filesystem::path blocked = files.Write("file", "") / "last.png";
    EXPECT_EQ(Run("--frames 2 --size 32x16 --screenshot " + blocked.string(), start), 1);
    EXPECT_THAT(Testing::TakeProblems(),
                ElementsAre(HasSubstr("cannot write " + blocked.string())));
    EXPECT_FALSE(started);

    // Only PNG is written.
    EXPECT_EQ(Run("--frames 2 --screenshot " + (options.data / "last.jpg").string(), start), 2);
    EXPECT_THAT(Testing::TakeProblems(), ElementsAre(HasSubstr("ending in .png")));
    EXPECT_FALSE(started);
}

TEST_F(ProgramTest, AQuitCanBeCancelledButNotTheOneAfterTheLastFrame) {
    // The entries are out of order on purpose: they are played by their frame, not by their place
    // in the list.
    const std::string input = files.Write("input.json", R"([
        {"frame": 3, "quit": true, "focus": true},
        {"frame": 1, "message": {"to": "Host", "name": "Note", "text": "hello"}},
        {"frame": 2, "focus": false, "pause": true},
        {"frame": 4, "message": {"to": "Host", "name": "Nope"}}])");
    EXPECT_EQ(Run("--frames 5 --input " + input, Diarist::Hire), 0);
    // In frame 3 the focus comes before the quit, although the entry lists the quit first. Diarist
    // cancels that quit, so frames 4 and 5 still run. The quit after frame 5 is forced, and the
    // object is destroyed despite the false answer.
    EXPECT_THAT(Diarist::diary, ElementsAre("1 hello", "2 blur", "2 pause", "3 focus", "3 asked",
                                            "5 forced", "5 destroyed"));
    EXPECT_TRUE(Testing::TakeWarning("Nope"));
}

TEST_F(ProgramTest, AFixedStepRunRepeats) {
    std::vector<float> draws;
    for (int run = 0; run < 2; ++run) {
        Run("--frames 4 --fixed-step 0.25 --size 64x32", [&] { draws.push_back(Random::Value()); });
        // Four frames of 0.25 seconds make 1000 milliseconds, however long the run really took.
        EXPECT_EQ(Clock::Milliseconds(), 1000);
    }
    // Compared crosswise, the two draws must be equal, and there must be exactly two.
    EXPECT_THAT(draws, ElementsAre(draws.at(1), draws.at(0)));
    EXPECT_EQ(Screen::Aspect(), 2);
}

TEST_F(ProgramTest, TheManifestNamesTheFirstLevelAndThePersistentFolder) {
    files.Write(
        "app.json",
        R"({"name": "Tale", "version": "2.10.3", "firstLevel": "Inn", "scriptMemory": 32})");
    files.Write("Levels/Inn.json", R"({"objects": []})");
    // With no data folder given, the persistent folder is derived from XDG_DATA_HOME, which
    // therefore has to be set before Start.
    const std::filesystem::path home = std::exchange(options.data, {});
    setenv("XDG_DATA_HOME", home.c_str(), 1);

    EXPECT_EQ(Start().Manifest().version, "2.10.3");
    EXPECT_EQ(Levels::CurrentName(), "Inn");
    EXPECT_EQ(AppPaths::Persistent(), home / "vesk/Tale");
    EXPECT_TRUE(Files::IsFolder(AppPaths::Persistent()));
    // The manifest counts in units of 1 << 20 bytes, so 32 gives 33554432.
    EXPECT_EQ(ScriptHeap::Budget(), 32 << 20);
}

TEST_F(ProgramTest, ReplayedInputArrivesInItsFrame) {
    options.input = files.Write("input.json", R"([
        {"frame": 2, "click": [10, 20], "keyDown": "w", "text": "村", "wheel": -2},
        {"frame": 5, "touch": {"finger": 1, "at": [7, 8]}, "keyUp": 119}])");
    Step();
    EXPECT_FALSE(Input::IsAnyKeyDown());
    Step();
    // One click entry presses and releases the button within the same frame.
    EXPECT_TRUE(Input::IsButtonDown(0) && Input::IsButtonUp(0) && Input::IsKeyDown(Key::W));
    EXPECT_EQ(Input::PointerPosition(), Vector2(10, 20));
    EXPECT_EQ(Input::TypedText(), "村");
    EXPECT_LT(Input::WheelAxis(), 0);
    // Two frames have passed, so three more reach frame 5. Its keyUp gives the key as the number
    // 119, the code of "w", where frame 2 used the name.
    Step(3);
    ASSERT_EQ(Input::Touches().size(), 1U);
    EXPECT_EQ(Input::Touches()[0].position, Vector2(7, 8));
    EXPECT_TRUE(Input::IsKeyUp(Key::W));
}

TEST_F(ProgramTest, AWindowReportsItsDevicesSizeAndClosing) {
    // SDL and OpenAL Soft read these variables when they are initialised, so they are set before
    // Start. The test then needs neither a display nor a sound device.
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    setenv("ALSOFT_DRIVERS", "null", 1);
    options.headless = false;
    options.graphics = true;
    Application& application = Start();
    Screen::SetResolution(200, 100, false);
    Step();
    EXPECT_EQ(Screen::Height(), 100);

    SDL_Event events[] = {
        {.key = {.type = SDL_KEYDOWN, .keysym = {.sym = SDLK_HOME}}},
        {.button = {.type = SDL_MOUSEBUTTONDOWN, .button = SDL_BUTTON_RIGHT, .x = 5, .y = 9}},
        {.type = SDL_QUIT},
    };
    for (SDL_Event& event : events) {
        SDL_PushEvent(&event);
    }
    Step();
    // The right button has index 1 here, although SDL numbers it 3.
    EXPECT_TRUE(Input::IsKeyDown(Key::Home) && Input::IsButtonDown(1));
    // SDL counts y down from the top, the pointer position counts up from the bottom: 100 - 1 - 9
    // = 90.
    EXPECT_EQ(Input::PointerPosition(), Vector2(5, 90));
    EXPECT_TRUE(application.HasQuit());
}

} // namespace
} // namespace Vesk
