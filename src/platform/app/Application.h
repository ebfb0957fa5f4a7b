#pragma once

#include "platform/app/AppManifest.h"
#include "platform/app/AppOptions.h"

#include <chrono>
#include <memory>

namespace Vesk {

class Replay;
class Window;

// One run of an app: it starts the platform, drives the frames, and shuts everything down in order.
// There is one at a time.
class Application {
public:
    // Ends with the first level in place. Throws when the app cannot start.
    explicit Application(AppOptions options);
    Application(Application&&) = delete;
    ~Application();

    // Throws when there is none.
    static Application& Current();

    const AppManifest& Manifest() const { return _manifest; }

    // Runs frames until the app quits, and returns the program's exit status.
    int Run();
    // Runs one frame, without waiting.
    void Step();
    // While off, frames cost no rendering and the last picture stays; for long scripted runs.
    void SetDrawing(bool drawing) { _drawing = drawing; }

    // At the end of the frame every component is asked, and any may cancel the quit.
    void RequestQuit() { _quitRequested = true; }
    // The same, but nobody can cancel: components should take it as a confirmed quit.
    void ForceQuit();
    // For an app that turns out unable to start: forces a quit with exit status 1.
    void Fail();
    bool IsQuitForced() const { return _quitForced; }
    bool HasQuit() const { return _hasQuit; }

    // These tell the components when the state changes.
    void SetFocused(bool focused);
    void SetPaused(bool paused);

private:
    void Start();
    void Stop();
    void LoadFirstLevel() const;
    void StepMovie();
    void ReadInput();
    void Simulate() const;
    void Draw();
    void Present();
    void ShowDrawnFrame();
    void SettleQuit();
    void WaitForNextFrame(std::chrono::steady_clock::time_point frameStart) const;

    AppOptions _options;
    AppManifest _manifest;
    std::unique_ptr<Window> _window;
    std::unique_ptr<Replay> _replay;
    bool _drawing = true;
    // Whether the window shows each frame only after the next one's work, which then runs while
    // the device draws.
    bool _overlapsDrawing = false;
    bool _focused = true;
    bool _paused = false;
    bool _quitRequested = false;
    bool _quitForced = false;
    bool _hasQuit = false;
    bool _failed = false;
};

} // namespace Vesk
