/*
 * Keeps the app's two folders as absolute, normalised paths for the whole program, and registers
 * the package's "BuiltIn" folder as a root for assets when they are set.
 */
#include "platform/assets/AppPaths.h"

#include "platform/assets/Assets.h"

namespace Vesk::AppPaths {
namespace {

std::filesystem::path packageFolder;
std::filesystem::path persistentFolder;

// Scripts append "/name" to these paths, so none ends in a slash.
std::filesystem::path Tidy(const std::filesystem::path& folder) {
    const std::filesystem::path path = std::filesystem::absolute(folder).lexically_normal();
    // After normalising, "/data/app/" still ends in a slash and so has no file name; its parent
    // path is "/data/app".
    return path.has_filename() ? path : path.parent_path();
}

} // namespace

void Set(const std::filesystem::path& package, const std::filesystem::path& persistent) {
    packageFolder = Tidy(package);
    persistentFolder = Tidy(persistent);
    Assets::AddRoot(packageFolder / "BuiltIn");
}

const std::filesystem::path& Package() {
    return packageFolder;
}

const std::filesystem::path& Persistent() {
    return persistentFolder;
}

std::filesystem::path SharedAssets() {
    return VESK_SHARED_ASSETS;
}

} // namespace Vesk::AppPaths
