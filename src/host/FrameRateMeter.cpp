/*
 * Divides by the time really elapsed, so a window that runs over does not distort the rate.
 */
#include "host/FrameRateMeter.h"

#include "platform/base/Clock.h"

namespace Vesk {

void FrameRateMeter::Restart() {
    f_LastInterval = Clock::RealTime();
    i_Frames = 0;
}

void FrameRateMeter::CountFrame() {
    ++i_Frames;
    const float elapsed = Clock::RealTime() - f_LastInterval;
    if (elapsed > f_UpdateInterval) {
        // 31 frames in 0.52 seconds give about 59.6.
        f_Fps = static_cast<float>(i_Frames) / elapsed;
        Restart();
    }
}

} // namespace Vesk
