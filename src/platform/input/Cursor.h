#pragma once

namespace Vesk {

// The system's mouse pointer over the window, which follows what is set here between frames.
// A hidden one comes back when the mouse moves.
class Cursor {
public:
    static bool IsVisible() { return _visible; }
    static void SetVisible(bool visible) { _visible = visible; }

private:
    static inline bool _visible = true;
};

} // namespace Vesk
