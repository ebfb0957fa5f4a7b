#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>

namespace Vesk {

// How to run an app. An empty path or name means that the option was not given.
struct AppOptions {
    std::filesystem::path app;
    std::filesystem::path data;
    std::string level;
    int width = 1280;
    int height = 720;
    bool headless = false;
    std::optional<std::int64_t> frames;
    std::optional<double> fixedStep;
    std::filesystem::path input;
    std::filesystem::path screenshot;
    bool strict = false;
    // "OBJECT:METHOD[=VALUE]"; see Operation.
    std::string call;

    // Without graphics there is no window and no GL context, and nothing is drawn.
    bool graphics = true;
    // Adds to the first level once it is loaded, before the first frame.
    std::function<void()> populate;
};

} // namespace Vesk
