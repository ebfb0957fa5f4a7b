/*
 * Reads zip files through a table of functions that a shared library supplies. Both constructors
 * open the archive and then run ReadDirectory, which checks the entries and fills _entries.
 * Lookups and comparisons use that map alone, and only Read goes back to the library, to unpack.
 * If ReadDirectory throws, _archive is already set and closes the archive.
 */
#include "platform/assets/files/ZipArchive.h"

#include "platform/assets/files/ZipLibrary.h"
#include "platform/base/Error.h"
#include "platform/base/Modules.h"

#include <algorithm>

namespace Vesk {
namespace {

const ZipLibrary& Zip() {
    return ZipLibrary::Get();
}

// Pairs the library's init and fini calls, also when an exception leaves the scope.
struct ZipError : zip_error_t {
    ZipError() { Zip().errorInit(this); }
    ZipError(ZipError&&) = delete;
    ~ZipError() { Zip().errorFini(this); }
};

// Takes the source, which is null when making it failed.
zip_t* OpenSource(zip_source_t* source, ZipError& error, std::string_view name) {
    zip_t* archive = source ? Zip().open(source, ZIP_RDONLY, &error) : nullptr;
    if (!archive) {
        // A successful open takes over the source, but a failed one leaves it to the caller.
        // Freeing a null source does nothing.
        Zip().freeSource(source);
        throw Error("{}: not a readable zip file: {}", name, Zip().errorText(&error));
    }
    return archive;
}

} // namespace

const ZipLibrary& ZipLibrary::Get() {
    // The module is looked up on the first call only.
    static const ZipLibrary& library =
        *Modules::Find<decltype(VeskZipLibrary)>("libvesk_zip_library.so", "VeskZipLibrary")();
    return library;
}

void ZipArchive::Closer::operator()(zip* archive) const {
    // Discard closes the archive without writing anything back.
    Zip().discard(archive);
}

ZipArchive::ZipArchive(const std::filesystem::path& file) : _name(file.string()) {
    ZipError error;
    _archive.reset(OpenSource(Zip().sourceFromFile(file.c_str(), 0, -1, &error), error, _name));
    ReadDirectory();
}

ZipArchive::ZipArchive(std::string bytes, std::string_view name)
    : _name(name), _bytes(std::move(bytes)) {
    // The library would take no bytes for an archive of no files.
    if (_bytes.empty()) {
        throw Error("{}: not a readable zip file: it is empty", _name);
    }
    ZipError error;
    // The 0 leaves ownership of the buffer here. The library reads from _bytes itself, so the
    // string must not change and must outlive _archive, which the order of the members ensures.
    zip_source_t* source = Zip().sourceFromBytes(_bytes.data(), _bytes.size(), 0, &error);
    _archive.reset(OpenSource(source, error, _name));
    ReadDirectory();
}

void ZipArchive::ReadDirectory() {
    const auto count = static_cast<zip_uint64_t>(Zip().entryCount(_archive.get(), 0));
    for (zip_uint64_t index = 0; index < count; ++index) {
        zip_stat_t entry;
        if (Zip().entryAt(_archive.get(), index, 0, &entry) != 0) {
            throw Error("{}: entry {}: {}", _name, index, Zip().archiveErrorText(_archive.get()));
        }
        const std::string_view name = entry.name;
        // One unsafe name refuses the entire archive, so the names in _entries have passed this
        // check and Contains need not repeat it.
        if (!IsSafeName(name)) {
            throw Error("{}: the name leads outside the archive", Describe(name));
        }
        // Read allocates a buffer of the claimed size, and this bounds it. Exactly 268435456 bytes
        // (256 << 20) still pass.
        if (entry.size > kMaxEntrySize) {
            throw Error("{}: claims {} bytes; the limit is {}", Describe(name), entry.size,
                        kMaxEntrySize);
        }
        // Names that end in a slash are folders and are left out.
        if (!name.ends_with('/')) {
            _entries.emplace(name, Entry{index, entry.size, entry.crc});
        }
    }
}

bool ZipArchive::Contains(std::string_view name) const {
    return _entries.contains(name);
}

std::optional<std::string> ZipArchive::Read(std::string_view name) const {
    const auto found = _entries.find(name);
    if (found == _entries.end()) {
        return std::nullopt;
    }
    const Entry& entry = found->second;
    // zip_fclose is named only for its type; the call goes through the library's table.
    const std::unique_ptr<zip_file_t, decltype(&zip_fclose)> file(
        Zip().openEntry(_archive.get(), entry.index, 0), Zip().closeEntry);
    if (!file) {
        throw Error("{}: {}", Describe(name), Zip().archiveErrorText(_archive.get()));
    }

    // The checksum is verified only by a read that meets the end.
    std::string bytes(entry.size, '\0');
    char beyondEnd = 0;
    // For an entry of 10 bytes, the first read must give 10 and the second 0. A short read, extra
    // data or a wrong checksum fails one of the two.
    if (Zip().readEntry(file.get(), bytes.data(), bytes.size()) != std::ssize(bytes) ||
        Zip().readEntry(file.get(), &beyondEnd, 1) != 0) {
        throw Error("{}: the packed data is damaged", Describe(name));
    }
    return bytes;
}

std::string ZipArchive::Describe(std::string_view name) const {
    return fmt::format("{}!/{}", _name, name);
}

std::vector<std::string> ZipArchive::FileNames() const {
    std::vector<std::string> names;
    for (const auto& [name, entry] : _entries) {
        names.push_back(name);
    }
    return names;
}

bool ZipArchive::HasSameContent(const ZipArchive& other) const {
    // The maps are sorted by name, so the order of the entries inside the zip files does not
    // matter, and their index is not compared.
    return std::ranges::equal(_entries, other._entries, [](const auto& a, const auto& b) {
        return a.first == b.first && a.second.size == b.second.size &&
               a.second.checksum == b.second.checksum;
    });
}

} // namespace Vesk
