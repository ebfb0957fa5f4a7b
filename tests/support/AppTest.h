#pragma once

#include "platform/app/Application.h"
#include "support/TestApp.h"

#include <gmock/gmock.h>

namespace Vesk::Testing {

// A headless app in a temporary folder, on the fixed clock. It starts at the first call of Start or
// Step, so a test may first write files and change the options.
class AppTest : public testing::Test {
protected:
    static constexpr float kStep = 0.02f;

    AppTest();

    Application& Start();
    void Stop() { _application.reset(); }
    void Step(int frames = 1);
    void StepSeconds(float seconds);

    TestApp files;
    AppOptions options;

private:
    std::optional<Application> _application;
};

// The same with a GL context, which takes a moment to make. It is started before the test's body.
class GraphicsTest : public AppTest {
protected:
    GraphicsTest() { options.graphics = true; }

    void SetUp() override { Start(); }
};

} // namespace Vesk::Testing
