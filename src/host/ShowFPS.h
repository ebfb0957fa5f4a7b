#pragma once

#include "host/FrameRateMeter.h"
#include "platform/scene/Component.h"

namespace Vesk {

// Writes the frame rate near the top right corner of the screen.
class ShowFPS : public Component {
public:
    static void Describe(Fields<ShowFPS>& fields);

    bool bShowFPS = false;

protected:
    void OnCreate() override { _meter.Restart(); }
    void OnFrame() override { _meter.CountFrame(); }
    void OnGui() override;

private:
    FrameRateMeter _meter;
};

} // namespace Vesk
