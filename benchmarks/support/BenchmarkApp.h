#pragma once

#include "platform/app/Application.h"
#include "platform/assets/AppPaths.h"
#include "support/TestApp.h"

namespace Vesk::Benchmarks {

// A running headless app in an empty temporary folder, on the fixed clock.
struct BenchmarkApp {
    explicit BenchmarkApp(bool graphics = false)
        : application({.app = AppPaths::Package(),
                       .data = AppPaths::Persistent(),
                       .headless = true,
                       .fixedStep = 0.02,
                       .graphics = graphics}) {}

    void Step(int frames = 1) {
        for (int frame = 0; frame < frames; ++frame) {
            application.Step();
        }
    }

    Testing::TestApp files;
    Application application;
};

} // namespace Vesk::Benchmarks
