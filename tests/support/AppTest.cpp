/*
 * Builds the Application from the options on the first Start or Step and reuses it until Stop, so
 * later changes to the options do not reach it here. StepSeconds rounds to whole frames: 1 second
 * at 0.02 is 50.
 */
#include "support/AppTest.h"

#include "platform/assets/AppPaths.h"
#include "platform/math/Scalar.h"

namespace Vesk::Testing {

AppTest::AppTest()
    : options{.app = AppPaths::Package(),
              .data = AppPaths::Persistent(),
              .width = 320,
              .height = 180,
              .headless = true,
              .fixedStep = kStep,
              .graphics = false} {}

Application& AppTest::Start() {
    return _application ? *_application : _application.emplace(options);
}

void AppTest::Step(int frames) {
    for (int frame = 0; frame < frames; ++frame) {
        Start().Step();
    }
}

void AppTest::StepSeconds(float seconds) {
    Step(Math::RoundToInt(seconds / options.fixedStep.value_or(kStep)));
}

} // namespace Vesk::Testing
