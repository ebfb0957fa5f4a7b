/*
 * Writes bytes into a folder that must already stand beside the app package, since a missing one
 * is not created. The `..` in the path is folded away before the folder is tested, and Confine
 * must accept the file name before anything is written.
 */
#include "tools/files/Export.h"

#include "platform/assets/AppPaths.h"
#include "platform/base/Error.h"
#include "platform/base/Files.h"

namespace Vesk {

void ExportBesideApp(std::string_view folderName, std::string_view fileName,
                     std::string_view bytes) {
    const std::filesystem::path folder =
        (AppPaths::Package() / ".." / folderName).lexically_normal();
    if (!Files::IsFolder(folder)) {
        throw Error("cannot write {}: there is no folder {}", fileName, folder.string());
    }
    const auto file = Files::Confine(folder, fileName);
    if (!file) {
        throw Error("cannot write {}: it would lie outside {}", fileName, folder.string());
    }
    Files::Write(*file, bytes);
}

} // namespace Vesk
