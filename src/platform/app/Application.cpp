/*
 * Runs an app from start to exit. The constructor sets up the platform's services and loads the
 * first level, Run repeats Step until a quit is settled, and Stop takes everything down again. A
 * step advances the clock, reads input, simulates, draws, and only then decides about quitting, so
 * a request made during a frame lets that frame finish. While a movie plays, StepMovie takes the
 * place of the whole game frame. Most services are global, which is why only one Application may
 * exist at a time.
 */
#include "platform/app/Application.h"

#include "platform/app/Replay.h"
#include "platform/app/window/Window.h"
#include "platform/assets/AppPaths.h"
#include "platform/assets/Assets.h"
#include "platform/assets/levels/LevelEdits.h"
#include "platform/assets/levels/Levels.h"
#include "platform/assets/requests/WorkQueue.h"
#include "platform/assets/services/Browser.h"
#include "platform/assets/services/Preferences.h"
#include "platform/audio/AudioDevice.h"
#include "platform/base/Clock.h"
#include "platform/base/Error.h"
#include "platform/base/Files.h"
#include "platform/base/Log.h"
#include "platform/base/OutOfMemory.h"
#include "platform/base/Screen.h"
#include "platform/core/ScriptHeap.h"
#include "platform/input/Input.h"
#include "platform/math/Random.h"
#include "platform/navigation/Navigation.h"
#include "platform/physics/Physics.h"
#include "platform/render/Graphics.h"
#include "platform/scene/SceneGraph.h"
#include "platform/video/MoviePlayer.h"
#include "platform/widgets/core/UIPanel.h"
#include "platform/widgets/events/UICamera.h"

#include <cstdlib>
#include <thread>

namespace Vesk {
namespace {

// Used with a fixed step, so that such runs draw the same random numbers each time.
constexpr std::uint32_t kFixedSeed = 1;
constexpr int kPausedFrameRate = 10;

// Set before Start, so that code run by the first level can already reach the application.
Application* current = nullptr;

std::filesystem::path UserDataFolder() {
    // A relative path is passed over in favour of the home folder.
    if (const char* data = std::getenv("XDG_DATA_HOME"); data != nullptr && data[0] == '/') {
        return data;
    }
    if (const char* home = std::getenv("HOME")) {
        return std::filesystem::path(home) / ".local/share";
    }
    throw Error("there is no home folder; name a persistent folder with --data");
}

std::filesystem::path MakePersistentFolder(const AppOptions& options, const AppManifest& manifest) {
    std::filesystem::path folder =
        options.data.empty() ? UserDataFolder() / "vesk" / manifest.name : options.data;
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    // Only a warning: the app still runs with a folder that could not be made.
    if (error) {
        Log::Warning("{}: cannot make the persistent folder: {}", folder.string(), error.message());
    }
    return folder;
}

} // namespace

// The manifest is read from the stored options, since the parameter has been moved from by then.
// This relies on _options being declared before _manifest.
Application::Application(AppOptions options)
    : _options(std::move(options)), _manifest(AppManifest::Read(_options.app)) {
    current = this;
    try {
        Start();
    } catch (const std::exception&) {
        // The destructor does not run for an object whose constructor throws, so what has started
        // is stopped here.
        Stop();
        throw;
    }
}

Application::~Application() {
    Stop();
}

Application& Application::Current() {
    return Require(current);
}

void Application::Start() {
    // Found now rather than after the whole run.
    if (!_options.screenshot.empty()) {
        Files::CheckWritable(_options.screenshot);
    }
    // Before any thread starts, so that they share the heaps that it allows.
    OutOfMemory::Install(Preferences::SyncAtTheEnd);
    AppPaths::Set(_options.app, MakePersistentFolder(_options, _manifest));
    ScriptHeap::SetBudget(_manifest.scriptMemory);
    Screen::SetResolution(_options.width, _options.height, false);
    Clock::Reset();
    Clock::SetFixedStep(_options.fixedStep);
    // A fixed step asks for a repeatable run, so the random numbers are fixed as well.
    if (_options.fixedStep) {
        Random::Seed(kFixedSeed);
    }
    if (!_options.input.empty()) {
        _replay = std::make_unique<Replay>(_options.input);
    }
    if (!_options.headless) {
        Browser::Enable();
        AudioDevice::SetOutput(AudioDevice::Output::Speakers);
    }
    if (_options.graphics) {
        // The window comes before Graphics starts, and Stop releases them the other way round.
        _window = std::make_unique<Window>(_manifest.name, _options.headless);
        Graphics::Start();
        // The screenshot is read once the window has shown the last frame.
        Graphics::DrawIntoWindow(_window->CanBeDrawnInto() && _options.screenshot.empty());
        // A graphics processor draws while the game goes on by itself; there, waiting to show a
        // frame would only show it later.
        _overlapsDrawing = !_options.headless && Graphics::DrawsOnProcessor();
        Graphics::HandOverLargeDraws(_overlapsDrawing);
    }
    // Navigation is started before the level loads and stopped after the scene is cleared.
    Navigation::Start();
    LoadFirstLevel();
}

// Also runs after a Start that threw partway, so each call must cope with a part that never
// started. The scene is cleared while the services below it are still up.
void Application::Stop() {
    MoviePlayer::Stop();
    LevelEdits::Close();
    SceneGraph::Clear();
    Navigation::Stop();
    WorkQueue::Shutdown();
    Assets::Shutdown();
    AudioDevice::SetOutput(AudioDevice::Output::None);
    Graphics::Stop();
    Preferences::Close();
    _window.reset();
    current = nullptr;
}

void Application::LoadFirstLevel() const {
    // A level from the options wins over the manifest's.
    const std::string& level = _options.level.empty() ? _manifest.firstLevel : _options.level;
    // A call needs a level to work on. Without a call, no level is fine: the scene starts empty,
    // and populate may fill it.
    if (!_options.call.empty()) {
        if (level.empty()) {
            throw Error("there is no level to call into; name one with --level");
        }
        Levels::LoadForEditing(level);
    } else if (!level.empty()) {
        Levels::LoadNow(level);
    }
    if (_options.populate) {
        _options.populate();
    }
}

int Application::Run() {
    while (!_hasQuit) {
        const auto frameStart = std::chrono::steady_clock::now();
        Step();
        WaitForNextFrame(frameStart);
    }
    // With overlapped drawing the last frame has been submitted but not shown yet, and the
    // screenshot below needs it shown.
    ShowDrawnFrame();
    if (!_options.screenshot.empty()) {
        Files::Write(_options.screenshot, Graphics::ReadScreen().EncodePng());
    }
    // What goes wrong while the scene is torn down counts too.
    SceneGraph::Clear();
    Preferences::SyncAndWait();
    // Strict runs fail on logged problems too, so the count is read only after the scene has been
    // cleared.
    return _failed || (_options.strict && Log::ProblemCount() > 0) ? EXIT_FAILURE : EXIT_SUCCESS;
}

void Application::Step() {
    if (MoviePlayer::IsPlaying()) {
        StepMovie();
        Preferences::StartSyncIfDue();
        return;
    }
    // Comes first, so that the replay, the input and the scripts of this step all see the new
    // frame's time.
    Clock::Advance();
    Navigation::Update();
    WorkQueue::Deliver();
    ReadInput();
    Simulate();
    // With overlapped drawing, this shows what the previous step submitted: frame 5 appears after
    // the simulation of frame 6 and before its drawing.
    ShowDrawnFrame();
    Draw();
    SceneGraph::EndFrame();
    Preferences::StartSyncIfDue();
    SettleQuit();
}

void Application::StepMovie() {
    // The scale is 0 for this one Advance only, then the scripts' own value returns.
    const float timeScale = Clock::TimeScale();
    Clock::SetTimeScale(0);
    Clock::Advance();
    Clock::SetTimeScale(timeScale);

    ReadInput();
    MoviePlayer::Update();
    // Checked again because the update may have ended the movie.
    if (_window && MoviePlayer::IsPlaying()) {
        ShowDrawnFrame();
        MoviePlayer::Draw();
        Present();
    }
    // The scripts may answer a quit with a question, which the movie would hide.
    if (_quitRequested) {
        MoviePlayer::Stop();
    }
    SettleQuit();
}

void Application::ReadInput() {
    if (_window) {
        _window->Update(*this);
    }
    if (_replay) {
        // Window and replay events are gathered before BeginFrame, and the widgets handle theirs
        // before any script's frame hook runs.
        _replay->PlayUpTo(Clock::Frame());
    }
    Input::BeginFrame(Clock::UnscaledTime());
    UICamera::ProcessEvents();
}

void Application::Simulate() const {
    // Runs as often as the clock has physics steps due, which may be several times in a frame or
    // not at all.
    while (Clock::NextPhysicsStep()) {
        SceneGraph::RunPhase(Hook::PhysicsStep);
        Physics::Step();
    }
    SceneGraph::RunPhase(Hook::Frame);
    SceneGraph::RunRoutines();
    // Follows the frame hooks and routines, so that what they change in an animator shows in the
    // same frame. AfterFrame then finds the animation applied.
    SceneGraph::RunPhase(Hook::Animate);
    SceneGraph::RunPhase(Hook::AfterFrame);
    UIPanel::UpdateAll();
}

void Application::Draw() {
    // Skips the Gui hooks as well, not only the rendering.
    if (!_window || !_drawing) {
        return;
    }
    Graphics::DrawFrame();
    SceneGraph::RunPhase(Hook::Gui);
    Present();
}

void Application::Present() {
    if (_options.headless) {
        Graphics::Finish();
        return;
    }
    _window->Submit();
    // Otherwise the frame stays submitted until the next ShowDrawnFrame.
    if (!_overlapsDrawing) {
        _window->Show();
    }
}

void Application::ShowDrawnFrame() {
    if (_window) {
        _window->Show();
    }
}

void Application::ForceQuit() {
    _quitForced = true;
    RequestQuit();
}

void Application::Fail() {
    _failed = true;
    ForceQuit();
}

void Application::SettleQuit() {
    // With a limit of 3, the step in which the clock reaches frame 3 is the last.
    if (_options.frames && Clock::Frame() >= *_options.frames) {
        ForceQuit();
    }
    // The request is cleared before anyone is asked, so a cancelled quit does not come back in the
    // next frame, while one made during the asking is kept for it.
    if (std::exchange(_quitRequested, false) && !_hasQuit) {
        const bool forced = _quitForced;
        // The order matters: AskToQuit runs even for a forced quit, whose components are told but
        // cannot stop it.
        _hasQuit = SceneGraph::AskToQuit() || forced;
    }
}

void Application::SetFocused(bool focused) {
    if (std::exchange(_focused, focused) == focused) {
        return;
    }
    if (!focused) {
        // Keys and buttons let go while the app lacks focus may never be reported, and would
        // otherwise seem held.
        Input::Post(ReleaseAllEvent{});
    }
    SceneGraph::AnnounceFocus(focused);
}

void Application::SetPaused(bool paused) {
    // Components hear only of real changes, but the sync below runs on each call that pauses.
    if (std::exchange(_paused, paused) != paused) {
        SceneGraph::AnnouncePause(paused);
    }
    // A paused app is the one that the phone ends first.
    if (paused) {
        Preferences::SyncAndWait();
    }
}

void Application::WaitForNextFrame(std::chrono::steady_clock::time_point frameStart) const {
    const int rate = _paused ? kPausedFrameRate : Screen::TargetFrameRate();
    if (!_options.headless && rate > 0) {
        // Counted from the frame's start, so work shortens the wait: at 50 frames a second, 15 ms
        // of work leave 5 ms. A frame that took longer goes on at once.
        std::this_thread::sleep_until(frameStart + std::chrono::duration<double>(1.0 / rate));
    }
}

} // namespace Vesk
