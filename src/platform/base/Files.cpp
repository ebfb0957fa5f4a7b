#include "platform/base/Files.h"

#include "platform/base/Error.h"

#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstdio>
#include <memory>

namespace Vesk::Files {

namespace fs = std::filesystem;

namespace {

struct Closer {
    void operator()(std::FILE* file) const { std::fclose(file); }
};

using File = std::unique_ptr<std::FILE, Closer>;

std::error_code LastError() {
    return {errno, std::generic_category()};
}

std::error_code WriteToDisk(const fs::path& path, std::string_view bytes) {
    const File file(std::fopen(path.c_str(), "wb"));
    const bool written =
        file && (bytes.empty() || std::fwrite(bytes.data(), bytes.size(), 1, file.get()) == 1) &&
        std::fflush(file.get()) == 0 && fsync(fileno(file.get())) == 0;
    return written ? std::error_code() : LastError();
}

} // namespace

bool IsFile(const fs::path& path) {
    std::error_code ignored;
    return fs::is_regular_file(path, ignored);
}

bool IsFolder(const fs::path& path) {
    std::error_code ignored;
    return fs::is_directory(path, ignored);
}

std::string Read(const fs::path& path, std::size_t sizeLimit) {
    std::error_code error;
    const std::uintmax_t size = fs::file_size(path, error);
    if (error) {
        throw Error("cannot read {}: {}", path.string(), error.message());
    }
    if (size > sizeLimit) {
        throw Error("cannot read {}: larger than {} bytes", path.string(), sizeLimit);
    }
    const File file(std::fopen(path.c_str(), "rb"));
    std::string bytes(size, '\0');
    if (!file || std::fread(bytes.data(), 1, size, file.get()) != size) {
        throw Error("cannot read {}: {}", path.string(), LastError().message());
    }
    return bytes;
}

void Write(const fs::path& path, std::string_view bytes) {
    static std::atomic<int> serial;
    const fs::path draft = fmt::format("{}.{}-{}.tmp", path.string(), getpid(), ++serial);

    std::error_code ignored;
    fs::create_directories(path.parent_path(), ignored);
    std::error_code error = WriteToDisk(draft, bytes);
    if (!error) {
        fs::rename(draft, path, error);
    }
    if (error) {
        fs::remove(draft, ignored);
        throw Error("cannot write {}: {}", path.string(), error.message());
    }
}

std::optional<fs::path> Confine(const fs::path& root, std::string_view relative) {
    const fs::path inner = fs::path(relative).lexically_normal();
    if (inner.has_root_path() || relative.find('\0') != std::string_view::npos ||
        (!inner.empty() && *inner.begin() == "..")) {
        return std::nullopt;
    }
    return root / inner;
}

} // namespace Vesk::Files
