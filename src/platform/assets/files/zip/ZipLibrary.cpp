/*
 * Fills a constant table with pointers to libzip's functions and hands out its address, so that
 * callers need no link to the library itself.
 */
#include "platform/assets/files/ZipLibrary.h"

namespace Vesk {

extern "C" const ZipLibrary* VeskZipLibrary() {
    // Designated initializers must follow the order in which ZipLibrary declares its fields.
    static const ZipLibrary library{
        .errorInit = zip_error_init,
        .errorFini = zip_error_fini,
        .errorText = zip_error_strerror,
        .sourceFromFile = zip_source_file_create,
        .sourceFromBytes = zip_source_buffer_create,
        .freeSource = zip_source_free,
        .open = zip_open_from_source,
        .discard = zip_discard,
        .archiveErrorText = zip_strerror,
        .entryCount = zip_get_num_entries,
        .entryAt = zip_stat_index,
        .openEntry = zip_fopen_index,
        .readEntry = zip_fread,
        .closeEntry = zip_fclose,
    };
    return &library;
}

} // namespace Vesk
