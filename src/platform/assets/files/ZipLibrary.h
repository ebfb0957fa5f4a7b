#pragma once

#include <zip.h>

namespace Vesk {

// The functions of the zip library that archives use. They come from a module, which keeps the
// library and the compression and cipher libraries that it needs off the start-up path: the first
// archive opened loads it.
struct ZipLibrary {
    decltype(&zip_error_init) errorInit;
    decltype(&zip_error_fini) errorFini;
    decltype(&zip_error_strerror) errorText;
    decltype(&zip_source_file_create) sourceFromFile;
    decltype(&zip_source_buffer_create) sourceFromBytes;
    decltype(&zip_source_free) freeSource;
    decltype(&zip_open_from_source) open;
    decltype(&zip_discard) discard;
    decltype(&zip_strerror) archiveErrorText;
    decltype(&zip_get_num_entries) entryCount;
    decltype(&zip_stat_index) entryAt;
    decltype(&zip_fopen_index) openEntry;
    decltype(&zip_fread) readEntry;
    decltype(&zip_fclose) closeEntry;

    // Loads the module the first time. Throws where it cannot be loaded.
    static const ZipLibrary& Get();
};

// The module's entry.
extern "C" const ZipLibrary* VeskZipLibrary();

} // namespace Vesk
