#include "platform/assets/files/ZipArchive.h"

#include "platform/base/Error.h"

#include <zip.h>

#include <algorithm>

namespace Vesk {
namespace {

struct ZipError : zip_error_t {
    ZipError() { zip_error_init(this); }
    ZipError(ZipError&&) = delete;
    ~ZipError() { zip_error_fini(this); }
};

// Takes the source, which is null when making it failed.
zip_t* OpenSource(zip_source_t* source, ZipError& error, std::string_view name) {
    zip_t* archive = source ? zip_open_from_source(source, ZIP_RDONLY, &error) : nullptr;
    if (!archive) {
        zip_source_free(source);
        throw Error("{}: not a readable zip file: {}", name, zip_error_strerror(&error));
    }
    return archive;
}

} // namespace

void ZipArchive::Closer::operator()(zip* archive) const {
    zip_discard(archive);
}

ZipArchive::ZipArchive(const std::filesystem::path& file) : _name(file.string()) {
    ZipError error;
    _archive.reset(OpenSource(zip_source_file_create(file.c_str(), 0, -1, &error), error, _name));
    ReadDirectory();
}

ZipArchive::ZipArchive(std::string bytes, std::string_view name)
    : _name(name), _bytes(std::move(bytes)) {
    // The library would take no bytes for an archive of no files.
    if (_bytes.empty()) {
        throw Error("{}: not a readable zip file: it is empty", _name);
    }
    ZipError error;
    zip_source_t* source = zip_source_buffer_create(_bytes.data(), _bytes.size(), 0, &error);
    _archive.reset(OpenSource(source, error, _name));
    ReadDirectory();
}

void ZipArchive::ReadDirectory() {
    const auto count = static_cast<zip_uint64_t>(zip_get_num_entries(_archive.get(), 0));
    for (zip_uint64_t index = 0; index < count; ++index) {
        zip_stat_t entry;
        if (zip_stat_index(_archive.get(), index, 0, &entry) != 0) {
            throw Error("{}: entry {}: {}", _name, index, zip_strerror(_archive.get()));
        }
        const std::string_view name = entry.name;
        if (!IsSafeName(name)) {
            throw Error("{}: the name leads outside the archive", Describe(name));
        }
        if (entry.size > kMaxEntrySize) {
            throw Error("{}: claims {} bytes; the limit is {}", Describe(name), entry.size,
                        kMaxEntrySize);
        }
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
    const std::unique_ptr<zip_file_t, decltype(&zip_fclose)> file(
        zip_fopen_index(_archive.get(), entry.index, 0), zip_fclose);
    if (!file) {
        throw Error("{}: {}", Describe(name), zip_strerror(_archive.get()));
    }

    // The checksum is verified only by a read that meets the end.
    std::string bytes(entry.size, '\0');
    char beyondEnd = 0;
    if (zip_fread(file.get(), bytes.data(), bytes.size()) != std::ssize(bytes) ||
        zip_fread(file.get(), &beyondEnd, 1) != 0) {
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
    return std::ranges::equal(_entries, other._entries, [](const auto& a, const auto& b) {
        return a.first == b.first && a.second.size == b.second.size &&
               a.second.checksum == b.second.checksum;
    });
}

} // namespace Vesk
