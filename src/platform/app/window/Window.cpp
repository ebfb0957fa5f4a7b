/*
 * Opens the window with its graphics context and keeps it in step with the game. Once a frame,
 * Update first applies what the game asked of the screen, cursor and text entry, then drains SDL's
 * queue, sending quit and window events to the application and the rest to the input. Submit and
 * Show split the presenting of a frame in two, with a flag between them. The size has two records,
 * the Screen's and `_mode`, and a difference between them means that the game wants a change.
 */
#include "platform/app/window/Window.h"

#include "platform/app/Application.h"
#include "platform/app/window/DeviceEvents.h"
#include "platform/base/Error.h"
#include "platform/base/Screen.h"
#include "platform/input/Clipboard.h"
#include "platform/input/Cursor.h"
#include "platform/input/Input.h"
#include "platform/render/Graphics.h"

#include <SDL.h>

#include <algorithm>
#include <cstdlib>
#include <utility>

namespace Vesk {
namespace {

// What the renderer's own pictures have, so that it can draw into the window just as well.
constexpr int kDepthBits = 24;

// The attributes apply to windows made after them, so they are set before each attempt.
SDL_Window* Open(const std::string& title) {
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE}) {
        SDL_GL_SetAttribute(channel, 8);
    }
    const auto create = [&title] {
        return SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                Screen::Width(), Screen::Height(),
                                SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE);
    };
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, kDepthBits);
    SDL_Window* window = create();
    if (window == nullptr) {
        // Without a depth buffer of its own, the window only ever shows a picture drawn elsewhere.
        SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
        window = create();
    }
    if (window == nullptr) {
        throw Error("cannot open a window: {}", SDL_GetError());
    }
    // A display that does not tell its density leaves the Screen's value as it was.
    if (float dpi = 0;
        SDL_GetDisplayDPI(SDL_GetWindowDisplayIndex(window), nullptr, nullptr, &dpi) == 0) {
        Screen::SetDpi(dpi);
    }
    return window;
}

std::string ReadClipboard() {
    // SDL allocates this text, so SDL_free must release it.
    const std::unique_ptr<char, void (*)(void*)> text(SDL_GetClipboardText(), SDL_free);
    return text ? text.get() : "";
}

void WriteClipboard(const std::string& text) {
    SDL_SetClipboardText(text.c_str());
}

// An empty or relative value does not count.
bool IsAbsolutePathIn(const char* variable) {
    const char* value = std::getenv(variable);
    return value != nullptr && value[0] == '/';
}

// Lacking a display, SDL would quietly carry on with a driver where nobody can see or close the
// window. Without anywhere to look for a Wayland server, its library only prints a complaint.
bool IsWorthTrying(std::string_view driver) {
    constexpr std::string_view kWithoutDisplay[] = {"offscreen", "dummy", "evdev"};
    if (std::ranges::find(kWithoutDisplay, driver) != std::end(kWithoutDisplay)) {
        return false;
    }
    return driver != "wayland" || std::getenv("WAYLAND_SOCKET") != nullptr ||
           IsAbsolutePathIn("WAYLAND_DISPLAY") || IsAbsolutePathIn("XDG_RUNTIME_DIR");
}

// SDL's drivers in its own order, but for those not worth trying.
void OpenDisplay() {
    for (int index = 0; index < SDL_GetNumVideoDrivers(); ++index) {
        const std::string driver = SDL_GetVideoDriver(index);
        if (!IsWorthTrying(driver)) {
            continue;
        }
        // The hint makes SDL_Init try this driver alone. It is reset whatever the outcome, so the
        // choice does not linger as if the user had made it.
        SDL_SetHint(SDL_HINT_VIDEODRIVER, driver.c_str());
        const bool opened = SDL_Init(SDL_INIT_VIDEO) == 0;
        SDL_ResetHint(SDL_HINT_VIDEODRIVER);
        if (opened) {
            return;
        }
    }
    throw Error("there is no display; try --headless");
}

} // namespace

Window::VideoSystem::VideoSystem(bool headless) {
    // An interrupt must end the program, not become a request that a script may cancel.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    // The input snapshot makes these two itself.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    if (headless) {
        // The override outranks a driver named in the environment.
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    } else if (SDL_GetHint(SDL_HINT_VIDEODRIVER) == nullptr) {
        // Only when nobody has named a driver. This has initialised SDL already, so the call below
        // is skipped; a named driver is left to that call.
        OpenDisplay();
        return;
    }
    if (SDL_Init(SDL_INIT_VIDEO) != 0) {
        throw Error("cannot open the display: {}", SDL_GetError());
    }
}

Window::VideoSystem::~VideoSystem() {
    SDL_Quit();
}

Window::Mode Window::Mode::OfScreen() {
    return {Screen::Width(), Screen::Height(), Screen::IsFullScreen()};
}

// The members are built in the order video, window, context and destroyed in reverse, so SDL_Quit
// comes last. That also holds when the context cannot be made and this throws.
Window::Window(const std::string& title, bool headless)
    : _video(headless),
      _window(Open(title), SDL_DestroyWindow),
      _context(SDL_GL_CreateContext(_window.get()), SDL_GL_DeleteContext),
      _headless(headless) {
    if (!_context) {
        throw Error("cannot make an OpenGL ES 3 context: {}", SDL_GetError());
    }
    if (!headless) {
        // Swaps wait for the display's refresh.
        SDL_GL_SetSwapInterval(1);
        Clipboard::Connect(ReadClipboard, WriteClipboard);
        // The window may have opened at another size than asked. A headless one skips this and
        // leaves the Screen's size as set.
        ReportSize();
    }
}

void Window::Update(Application& application) {
    if (_headless) {
        return;
    }
    // Must come before the events: a size event ends in ReportSize, which would overwrite the size
    // that the game has just asked for.
    FollowScreen();
    FollowTextEntry();
    SDL_Event event;
    while (SDL_PollEvent(&event) != 0) {
        if (event.type == SDL_QUIT) {
            application.RequestQuit();
        } else if (event.type == SDL_WINDOWEVENT) {
            OnWindowEvent(event.window, application);
        } else {
            PostDeviceEvent(event);
        }
    }
}

// Asks for the depth that the context really has, so a window opened by the second attempt,
// without depth, is refused unless the driver gave enough anyway.
bool Window::CanBeDrawnInto() const {
    int depthBits = 0;
    return !_headless && SDL_GL_GetAttribute(SDL_GL_DEPTH_SIZE, &depthBits) == 0 &&
           depthBits >= kDepthBits;
}

void Window::Submit() {
    int width = 0;
    int height = 0;
    // Asked for every frame, so a resize since the last one is taken in.
    SDL_GL_GetDrawableSize(_window.get(), &width, &height);
    Graphics::Present(width, height);
    Graphics::Flush();
    _frameWaits = true;
}

void Window::Show() {
    // Clears the flag, so a second call without a new Submit does nothing.
    if (std::exchange(_frameWaits, false)) {
        SDL_GL_SwapWindow(_window.get());
    }
}

void Window::FollowScreen() {
    if (const Mode wanted = Mode::OfScreen(); wanted != _mode) {
        // A frame that waits was made for the old size, so it goes out before the change.
        Show();
        SDL_SetWindowFullscreen(_window.get(),
                                wanted.fullScreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
        if (!wanted.fullScreen) {
            // Full screen takes the desktop's size, so the wanted one is applied only to a window.
            SDL_SetWindowSize(_window.get(), wanted.width, wanted.height);
        }
        // The system may grant another size. If 800x600 was asked and 800x560 given, both records
        // become 800x560; otherwise they would differ, and the request would be repeated every
        // frame.
        ReportSize();
    }
    SDL_ShowCursor(Cursor::IsVisible() ? SDL_ENABLE : SDL_DISABLE);
    if (Screen::MaySleep()) {
        SDL_EnableScreenSaver();
    } else {
        SDL_DisableScreenSaver();
    }
}

// Text input stays off outside a text field, or the input method would swallow the game's keys.
void Window::FollowTextEntry() const {
    const bool active = SDL_IsTextInputActive() == SDL_TRUE;
    if (Input::IsTextEntryWanted()) {
        const Vector2 caret = Input::TextCaret();
        // SDL counts from the top: with a height of 720, a caret at 20 goes to 700. The place is
        // renewed on every update, as the caret moves, while text input is started only once.
        const SDL_Rect place{Math::ToInt(caret.x), Math::ToInt(_mode.height - caret.y), 1, 1};
        SDL_SetTextInputRect(&place);
        if (!active) {
            SDL_StartTextInput();
        }
    } else if (active) {
        SDL_StopTextInput();
    }
}

void Window::OnWindowEvent(const SDL_WindowEvent& event, Application& application) {
    switch (event.event) {
    case SDL_WINDOWEVENT_SIZE_CHANGED:
        ReportSize();
        break;
    case SDL_WINDOWEVENT_FOCUS_GAINED:
    case SDL_WINDOWEVENT_FOCUS_LOST:
        application.SetFocused(event.event == SDL_WINDOWEVENT_FOCUS_GAINED);
        break;
    case SDL_WINDOWEVENT_MINIMIZED:
    case SDL_WINDOWEVENT_MAXIMIZED:
    case SDL_WINDOWEVENT_RESTORED:
        // Both maximising and restoring end the pause that minimising began.
        application.SetPaused(event.event == SDL_WINDOWEVENT_MINIMIZED);
        break;
    default:
        break;
    }
}

// Writes the window's real size to the Screen and then copies it back into `_mode`, so the two
// agree and FollowScreen sees no wish of the game in it.
void Window::ReportSize() {
    int width = 0;
    int height = 0;
    SDL_GetWindowSize(_window.get(), &width, &height);
    Screen::SetResolution(width, height, Screen::IsFullScreen());
    _mode = Mode::OfScreen();
}

} // namespace Vesk
