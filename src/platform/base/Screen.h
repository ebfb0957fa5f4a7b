#pragma once

namespace Vesk {

// The surface that the game draws on. The window follows what is set here between frames, and
// reports here when the player resizes it.
class Screen {
public:
    static constexpr int kMaxSize = 8192;

    // In pixels, and at least 1.
    static int Width() { return _width; }
    static int Height() { return _height; }
    static float Aspect() { return static_cast<float>(_width) / static_cast<float>(_height); }
    static bool IsFullScreen() { return _fullScreen; }
    // Pixels an inch; 0 when unknown.
    static float Dpi() { return _dpi; }
    static void SetDpi(float dpi) { _dpi = dpi; }
    // From the density when it is known. Otherwise the screen is taken for a phone's, the
    // smallest that shows as many pixels, so that what a finger needs is never too small.
    static float PixelsPerMillimetre();

    // A size without area keeps the present one.
    static void SetResolution(int width, int height, bool fullScreen);

    // Whether the display may dim while nobody touches it.
    static bool MaySleep() { return _maySleep; }
    static void SetMaySleep(bool maySleep) { _maySleep = maySleep; }

    // Frames a second that the loop keeps under; 0 or less leaves it to the display.
    static int TargetFrameRate() { return _targetFrameRate; }
    static void SetTargetFrameRate(int rate) { _targetFrameRate = rate; }

private:
    static inline int _width = 1280;
    static inline int _height = 720;
    static inline float _dpi = 0;
    static inline bool _fullScreen = false;
    static inline bool _maySleep = true;
    static inline int _targetFrameRate = 0;
};

} // namespace Vesk
