#pragma once

#include "platform/scene/Component.h"

#include <benchmark/benchmark.h>

namespace Vesk::Benchmarks {

// A component whose frame hook does the least work that cannot be optimised away.
class FrameCounter : public Component {
public:
    void OnFrame() override { benchmark::DoNotOptimize(++_frames); }

private:
    int _frames = 0;
};

} // namespace Vesk::Benchmarks
