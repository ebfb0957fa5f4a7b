#pragma once

#include <string_view>

namespace Vesk {

// Writes a file into the folder of that name beside the app package. Throws when the folder is
// missing or the write fails; an earlier file then stays whole.
void ExportBesideApp(std::string_view folderName, std::string_view fileName,
                     std::string_view bytes);

} // namespace Vesk
