#pragma once

#include <functional>

namespace Vesk {

// The whole program: reads the command line, runs the app and returns the exit status.
// `populate` adds to the first level.
int RunProgram(int argc, const char* const* argv, std::function<void()> populate = {});

} // namespace Vesk
