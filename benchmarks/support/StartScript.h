#pragma once

#include "support/TestApp.h"

#include <string>
#include <string_view>

namespace Vesk::Benchmarks {

// Writes the app's start script: what the host expects of every app, then the benchmark's own code.
inline void WriteStartScript(const Testing::TestApp& files, std::string_view code = {}) {
    constexpr std::string_view kExpected = "tabDisplaySettings, UIStaticTextMap = {}, {}\n"
                                           "function prestart() end\n"
                                           "function ResOnSetBundle() end\n";
    files.Write("Resources/Scripts/Tovin/PreStart.lua", std::string(kExpected).append(code));
}

} // namespace Vesk::Benchmarks
