/*
 * Builds the module's path from the running program's own directory, not the working one, then
 * opens it and looks the entry up.
 */
#include "platform/base/Modules.h"

#include "platform/base/Error.h"

#include <dlfcn.h>

#include <filesystem>

namespace Vesk::Modules {

void* FindEntry(std::string_view module, const char* entry) {
    const std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe");
    const std::filesystem::path file = program.parent_path() / module;
    void* handle = dlopen(file.c_str(), RTLD_LAZY | RTLD_LOCAL);
    void* found = handle ? dlsym(handle, entry) : nullptr;
    // A null handle skips dlsym, so dlerror still tells why the loading failed.
    if (!found) {
        throw Error("{} cannot be loaded: {}", file.filename().string(), dlerror());
    }
    return found;
}

} // namespace Vesk::Modules
