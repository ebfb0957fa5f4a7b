#pragma once

#include "platform/assets/files/FileSource.h"

#include <cstdint>
#include <map>
#include <vector>

struct zip;

namespace Vesk {

// A zip file whose entries are unpacked when they are read. Opening throws on a damaged directory,
// an unsafe name, or an entry that claims more than kMaxEntrySize.
class ZipArchive final : public FileSource {
public:
    static constexpr std::uint64_t kMaxEntrySize = 256 << 20;

    explicit ZipArchive(const std::filesystem::path& file);
    // The name is for messages.
    ZipArchive(std::string bytes, std::string_view name);
    ZipArchive(ZipArchive&&) = delete;

    bool Contains(std::string_view name) const override;
    std::optional<std::string> Read(std::string_view name) const override;
    std::string Describe(std::string_view name) const override;

    // Every file, sorted.
    std::vector<std::string> FileNames() const;

    // Whether both hold the same files, judged by their names, sizes and checksums.
    bool HasSameContent(const ZipArchive& other) const;

private:
    struct Entry {
        std::uint64_t index;
        std::uint64_t size;
        std::uint32_t checksum;
    };

    struct Closer {
        void operator()(zip* archive) const;
    };

    void ReadDirectory();

    std::string _name;
    std::string _bytes; // what an archive in memory reads from
    std::unique_ptr<zip, Closer> _archive;
    std::map<std::string, Entry, std::less<>> _entries;
};

} // namespace Vesk
