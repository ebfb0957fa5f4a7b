#pragma once

namespace Vesk {

// Counts frames over windows of half a second of real time.
class FrameRateMeter {
public:
    void Restart();
    void CountFrame();
    // Of the last whole window.
    float Fps() const { return f_Fps; }

private:
    static constexpr float f_UpdateInterval = 0.5f;

    float f_LastInterval = 0;
    int i_Frames = 0;
    float f_Fps = 0;
};

} // namespace Vesk
