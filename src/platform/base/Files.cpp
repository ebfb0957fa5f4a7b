#include "platform/base/Files.h"

#include "platform/base/Error.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <charconv>
#include <csignal>
#include <cstdio>
#include <memory>
#include <tuple>

namespace Vesk::Files {

namespace fs = std::filesystem;

namespace {

constexpr std::string_view kDraftSuffix = ".tmp";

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

std::error_code AppendToFile(int file, std::string_view bytes, off_t length) {
    struct stat status {};
    if (fstat(file, &status) != 0 || (status.st_size != length && ftruncate(file, length) != 0)) {
        return LastError();
    }
    for (std::size_t written = 0; written < bytes.size();) {
        const ssize_t count = pwrite(file, bytes.data() + written, bytes.size() - written,
                                     length + static_cast<off_t>(written));
        if (count > 0) {
            written += static_cast<std::size_t>(count);
        } else if (count == 0) {
            return std::make_error_code(std::errc::no_space_on_device);
        } else if (errno != EINTR) {
            return LastError();
        }
    }
    return {};
}

// Whether the text starts with the number of a process that no longer runs.
bool HasEnded(std::string_view text) {
    pid_t process = 0;
    std::from_chars(text.data(), text.data() + text.size(), process);
    return process > 0 && kill(process, 0) != 0 && errno == ESRCH;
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
    const fs::path draft =
        fmt::format("{}.{}-{}{}", path.string(), getpid(), ++serial, kDraftSuffix);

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

void Append(const fs::path& path, std::string_view bytes, std::uintmax_t length) {
    std::error_code ignored;
    fs::create_directories(path.parent_path(), ignored);
    const int file = open(path.c_str(), O_WRONLY | O_CREAT | O_CLOEXEC, 0666);
    std::error_code error = file < 0 ? LastError() : std::error_code();
    if (!error) {
        const auto start = static_cast<off_t>(length);
        error = AppendToFile(file, bytes, start);
        if (error) {
            std::ignore = ftruncate(file, start);
        }
        close(file);
    }
    if (error) {
        throw Error("cannot write {}: {}", path.string(), error.message());
    }
}

void Sync(const fs::path& path) {
    const int file = open(path.c_str(), O_RDONLY | O_CLOEXEC);
    const bool synced = file >= 0 && fdatasync(file) == 0;
    const std::error_code error = synced ? std::error_code() : LastError();
    if (file >= 0) {
        close(file);
    }
    if (error) {
        throw Error("cannot write {}: {}", path.string(), error.message());
    }
}

void RemoveDrafts(const fs::path& path) {
    const std::string prefix = path.filename().string() + '.';
    std::error_code error;
    for (fs::directory_iterator entry(path.parent_path(), error), end; entry != end;
         entry.increment(error)) {
        const std::string name = entry->path().filename();
        if (name.starts_with(prefix) && name.ends_with(kDraftSuffix) &&
            HasEnded(std::string_view(name).substr(prefix.size()))) {
            fs::remove(entry->path(), error);
        }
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
