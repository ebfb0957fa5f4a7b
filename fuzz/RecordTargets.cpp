/*
 * Gives raw input to three readers: the package index, the Lua deserializer and the version file
 * check. The constants at the end tie each function to a name; the two that need files write the
 * input into one folder shared by all calls.
 */
#include "FuzzTarget.h"
#include "host/VersionCheck.h"
#include "host/lua/LuaContex.h"
#include "platform/base/Error.h"
#include "resources/bundles/PackedBundles.h"
#include "support/TestApp.h"

namespace Vesk::Fuzzing {
namespace {

const Testing::TestApp& Folder() {
    static const Testing::TestApp folder;
    return folder;
}

void FuzzPackedIndex(std::string_view input) {
    static const auto package = Folder().Write("Res0", std::string(300, 'x'));
    Folder().Write("Res", input);
    if (const auto bundles = PackedBundles::LoadPackageResList(package.parent_path())) {
        for (const auto& [name, entry] : bundles->Files()) {
            const std::optional<std::string> bytes = bundles->LoadPackedFileBytes(name);
            // The package holds nothing but x, so an entry of 10 bytes must read as ten of them;
            // another byte or length counts as a failure. A refused read is accepted.
            if (bytes && *bytes != std::string(entry.nBytes, 'x')) {
                throw Error("{} was read from outside its package", name);
            }
        }
    }
}

void FuzzSerializeLoad(std::string_view input) {
    try {
        LuaContex::SerializeLoad(input);
    } catch (const Error&) {
        // Refusing is the right answer to most.
    }
}

void FuzzVersionFile(std::string_view input) {
    CheckReplaceGame(Folder().Write("Version.cfg", input).parent_path(), "1.2.3");
}

const FuzzTarget kPackedIndex("index", FuzzPackedIndex);
const FuzzTarget kSerializeLoad("serialized", FuzzSerializeLoad);
const FuzzTarget kVersionFile("version", FuzzVersionFile);

} // namespace
} // namespace Vesk::Fuzzing
