#pragma once

#include "platform/app/Application.h"
#include "platform/base/Ref.h"
#include "support/TestApp.h"

#include <vector>

namespace Vesk {
class SceneObject;
}

namespace Vesk::Fuzzing {

// A running game with the tests' scripts and the example's assets, in which what was read is used.
class Stage {
public:
    // The first call starts it, and it lasts as long as the process.
    static Stage& Get();

    const Testing::TestApp& Files() const { return _files; }

    // Runs a few frames, then destroys every object that the game did not start with.
    void PlayAndClear();

private:
    Stage();

    Testing::TestApp _files;
    Application _application;
    std::vector<Ref<SceneObject>> _residents;
};

} // namespace Vesk::Fuzzing
