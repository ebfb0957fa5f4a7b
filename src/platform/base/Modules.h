#pragma once

#include <string_view>

namespace Vesk::Modules {

// Finds an entry of a module that lies beside the program, loading the module the first time.
// Modules keep libraries with many dependencies off the start-up path, and are never unloaded.
// Throws when the module or its entry cannot be found.
void* FindEntry(std::string_view module, const char* entry);

// The same, as a pointer to the function that it is.
template <typename Function>
Function* Find(std::string_view module, const char* entry) {
    return reinterpret_cast<Function*>(FindEntry(module, entry));
}

} // namespace Vesk::Modules
