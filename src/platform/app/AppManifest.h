#pragma once

#include "platform/core/ScriptHeap.h"

#include <cstddef>
#include <filesystem>
#include <string>

namespace Vesk {

// What an app says about itself in its optional app.json.
struct AppManifest {
    std::string name; // the folder's by default
    std::string version = "1.0.0";
    std::string firstLevel;
    // How much memory the scripts may take, in bytes.
    std::size_t scriptMemory = ScriptHeap::kDefaultBudget;

    // Throws for a missing folder or a damaged file.
    static AppManifest Read(const std::filesystem::path& app);
};

} // namespace Vesk
