#pragma once

#include <memory>
#include <string>

struct SDL_Window;
struct SDL_WindowEvent;

namespace Vesk {

class Application;

// The window and its OpenGL ES 3 context, current on this thread for as long as the window lives.
class Window {
public:
    // Of the screen's size. A headless one needs no display. Throws when it cannot be had.
    Window(const std::string& title, bool headless);

    // Follows what the game has asked of the screen, then reports what the player did.
    void Update(Application& application);
    // Whether the renderer can draw into it as into its own pictures.
    bool CanBeDrawnInto() const;
    // Copies the picture into the window and hands the frame to the device, which may go on
    // drawing it while the caller works. The frame then waits to be shown.
    void Submit();
    // Shows the frame that waits, once the device has drawn it; the window shows it before it
    // changes its size.
    void Show();

private:
    struct VideoSystem {
        explicit VideoSystem(bool headless);
        VideoSystem(VideoSystem&&) = delete;
        ~VideoSystem();
    };

    struct Mode {
        int width = 0;
        int height = 0;
        bool fullScreen = false;

        static Mode OfScreen();
        bool operator==(const Mode&) const = default;
    };

    void FollowScreen();
    void FollowTextEntry() const;
    void OnWindowEvent(const SDL_WindowEvent& event, Application& application);
    void ReportSize();

    VideoSystem _video;
    std::unique_ptr<SDL_Window, void (*)(SDL_Window*)> _window;
    std::unique_ptr<void, void (*)(void*)> _context;
    Mode _mode = Mode::OfScreen();
    bool _headless;
    bool _frameWaits = false;
};

} // namespace Vesk
