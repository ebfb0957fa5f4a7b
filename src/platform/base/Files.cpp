#include "platform/base/Files.h"

#include "platform/base/Disk.h"
#include "platform/base/Error.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <charconv>
#include <csignal>
#include <cstdio>
#include <memory>
#include <utility>

namespace Vesk::Files {

namespace fs = std::filesystem;

namespace {

constexpr std::string_view kDraftSuffix = ".tmp";

std::error_code LastError() {
    return {errno, std::generic_category()};
}

Identity IdentityFrom(const struct stat& status) {
    return {.exists = true,
            .isFile = S_ISREG(status.st_mode),
            .device = status.st_dev,
            .inode = status.st_ino,
            .size = static_cast<std::uintmax_t>(status.st_size)};
}

} // namespace

// A file opened for writing through the disk; its errors are reported as those of the path it
// stands for, the file that a draft will replace.
class WrittenFile {
public:
    WrittenFile(const fs::path& path, int flags) : WrittenFile(path, flags, path) {}
    WrittenFile(const fs::path& path, int flags, fs::path standsFor)
        : _path(std::move(standsFor)),
          _file(Disk::Current().Open(path.c_str(), flags | kFlags, kMode)) {
        // A pipe that nobody reads from is refused by the system.
        if (_file < 0 && errno == ENXIO) {
            Fail(kNotAFile);
        }
        if (_file < 0) {
            Fail(LastError());
        }
        // The constructor that fails closes what it opened.
        struct stat status {};
        const bool known = fstat(_file, &status) == 0;
        const std::error_code error = LastError();
        if (!known || (!S_ISREG(status.st_mode) && !S_ISDIR(status.st_mode))) {
            Disk::Current().Close(_file);
            if (!known) {
                Fail(error);
            }
            Fail(kNotAFile);
        }
        _identity = IdentityFrom(status);
    }
    WrittenFile(const WrittenFile&) = delete;
    WrittenFile& operator=(const WrittenFile&) = delete;
    ~WrittenFile() {
        if (_file >= 0) {
            Disk::Current().Close(_file);
        }
    }

    void WriteAt(std::string_view bytes, off_t offset) const {
        for (std::size_t written = 0; written < bytes.size();) {
            const ssize_t count =
                Disk::Current().WriteAt(_file, bytes.data() + written, bytes.size() - written,
                                        offset + static_cast<off_t>(written));
            if (count > 0) {
                written += static_cast<std::size_t>(count);
            } else if (count == 0) {
                Fail(std::make_error_code(std::errc::no_space_on_device));
            } else if (errno != EINTR) {
                Fail(LastError());
            }
        }
    }

    void Truncate(off_t length) const {
        if (Disk::Current().Truncate(_file, length) != 0) {
            Fail(LastError());
        }
    }

    // As it was opened.
    const Identity& Opened() const { return _identity; }
    int Descriptor() const { return _file; }

    void SyncData() const {
        if (Disk::Current().SyncData(_file) != 0) {
            Fail(LastError());
        }
    }

    void SyncNames() const {
        if (Disk::Current().SyncFolder(_file) != 0) {
            Fail(LastError());
        }
    }

    void NoteSynced() const { _synced = true; }
    bool HasBeenSynced() const { return _synced; }

    // Of a file that was made, until its folder is synced.
    void KeepNameUnsynced() { _nameUnsynced = true; }
    bool IsNameUnsynced() const { return _nameUnsynced; }
    void SyncNameIfNew() const;

    [[noreturn]] void Fail(std::error_code error) const { Fail(error.message()); }
    [[noreturn]] void Fail(std::string_view reason) const {
        throw Error("cannot write {}: {}", _path.string(), reason);
    }

private:
    // A named pipe is not waited on: it is refused as soon as it is seen.
    static constexpr int kFlags = O_CLOEXEC | O_NONBLOCK;
    static constexpr mode_t kMode = 0666;
    static constexpr std::string_view kNotAFile = "it is not a regular file";

    fs::path _path;
    int _file;
    Identity _identity;
    // A sync may run on another thread.
    mutable std::atomic<bool> _nameUnsynced = false;
    mutable std::atomic<bool> _synced = false;
};

namespace {

struct Closer {
    void operator()(std::FILE* file) const { std::fclose(file); }
};

using File = std::unique_ptr<std::FILE, Closer>;

// Makes the names that the folder holds now outlast a power cut.
void SyncFolderOf(const fs::path& path) {
    const fs::path folder = path.has_parent_path() ? path.parent_path() : fs::path(".");
    WrittenFile(folder, O_RDONLY | O_DIRECTORY).SyncNames();
}

// What stands at the path may be replaced only when it is a file, or nothing.
void RefuseAnythingButAFile(const fs::path& path) {
    std::error_code ignored;
    const fs::file_status status = fs::status(path, ignored);
    if (fs::exists(status) && !fs::is_regular_file(status)) {
        throw Error("cannot write {}: {}", path.string(),
                    fs::is_directory(status) ? "it is a folder" : "it is not a regular file");
    }
}

// Whether the text starts with the number of a process that no longer runs.
bool HasEnded(std::string_view text) {
    pid_t process = 0;
    std::from_chars(text.data(), text.data() + text.size(), process);
    return process > 0 && kill(process, 0) != 0 && errno == ESRCH;
}

} // namespace

// Asks for no timestamp: a file system that keeps them finer once they are read would otherwise
// record the time of the next write to the file anew, which costs that write more.
Identity IdentityOf(const fs::path& path) {
    struct statx status {};
    if (statx(AT_FDCWD, path.c_str(), 0, STATX_TYPE | STATX_INO | STATX_SIZE, &status) != 0) {
        return {};
    }
    return {.exists = true,
            .isFile = S_ISREG(status.stx_mode),
            .device = makedev(status.stx_dev_major, status.stx_dev_minor),
            .inode = status.stx_ino,
            .size = status.stx_size};
}

void WrittenFile::SyncNameIfNew() const {
    if (!_nameUnsynced.exchange(false)) {
        return;
    }
    try {
        SyncFolderOf(_path);
    } catch (const Error&) {
        _nameUnsynced = true;
        throw;
    }
}

void SyncJob::Run() const {
    _file->SyncData();
    _file->SyncNameIfNew();
    _file->NoteSynced();
}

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

namespace {

// A file of its own beside the path, which a rename then puts in its place.
fs::path DraftOf(const fs::path& path) {
    static std::atomic<int> serial;
    return fmt::format("{}.{}-{}{}", path.string(), getpid(), ++serial, kDraftSuffix);
}

// Makes the path's folders, and refuses what may not be replaced.
void PrepareToWrite(const fs::path& path) {
    std::error_code ignored;
    fs::create_directories(path.parent_path(), ignored);
    RefuseAnythingButAFile(path);
}

} // namespace

void CheckWritable(const fs::path& path) {
    const fs::path draft = DraftOf(path);
    PrepareToWrite(path);
    // Made and closed at once: the folder takes a new file.
    WrittenFile(draft, O_WRONLY | O_CREAT | O_EXCL, path);
    std::error_code ignored;
    fs::remove(draft, ignored);
}

void Write(const fs::path& path, std::string_view bytes) {
    const fs::path draft = DraftOf(path);
    PrepareToWrite(path);
    std::error_code ignored;
    try {
        const WrittenFile file(draft, O_WRONLY | O_CREAT | O_TRUNC, path);
        file.WriteAt(bytes, 0);
        file.SyncData();
    } catch (const Error&) {
        fs::remove(draft, ignored);
        throw;
    }
    if (Disk::Current().Rename(draft.c_str(), path.c_str()) != 0) {
        const std::error_code error = LastError();
        fs::remove(draft, ignored);
        throw Error("cannot write {}: {}", path.string(), error.message());
    }
    SyncFolderOf(path);
}

Appender::Appender(fs::path path, std::uintmax_t length) : _path(std::move(path)), _length(length) {
    std::error_code ignored;
    const bool made = !fs::exists(fs::symlink_status(_path, ignored));
    if (made) {
        fs::create_directories(_path.parent_path(), ignored);
    }
    _file = std::make_shared<WrittenFile>(_path, O_WRONLY | O_CREAT);
    if (made) {
        _file->KeepNameUnsynced();
    }
    if (_file->Opened().size != length) {
        _file->Truncate(static_cast<off_t>(length));
    }
}

Appender::Appender(Draft, const fs::path& file)
    : _path(DraftOf(file)), _replaces(file), _length(0) {
    PrepareToWrite(file);
    _file = std::make_shared<WrittenFile>(_path, O_WRONLY | O_CREAT | O_EXCL, file);
    _file->KeepNameUnsynced();
}

Appender::~Appender() {
    if (!_replaces.empty()) {
        std::error_code ignored;
        fs::remove(_path, ignored);
    }
}

bool Appender::HasBeenSynced() const {
    return _file->HasBeenSynced();
}

void Appender::PutInPlace() {
    if (Disk::Current().Rename(_path.c_str(), _replaces.c_str()) != 0) {
        throw Error("cannot write {}: {}", _replaces.string(), LastError().message());
    }
    _path = std::exchange(_replaces, {});
    _file->KeepNameUnsynced();
}

Identity Appender::Written() const {
    Identity written = _file->Opened();
    written.size = _length;
    return written;
}

int Appender::Descriptor() const {
    return _file->Descriptor();
}

bool Appender::IsNameUnsynced() const {
    return _file->IsNameUnsynced();
}

void Appender::Append(std::string_view bytes) {
    const auto start = static_cast<off_t>(_length);
    try {
        _file->WriteAt(bytes, start);
        _length += bytes.size();
    } catch (const Error&) {
        try {
            _file->Truncate(start);
        } catch (const Error&) {
            // What the first failure said is what counts.
        }
        throw;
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

FolderLock::FolderLock(const fs::path& folder)
    : _folder(open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC)) {
    if (_folder < 0) {
        _failure = LastError();
    } else if (Disk::Current().Lock(_folder) != 0) {
        _failure = LastError();
        close(std::exchange(_folder, -1));
    }
}

FolderLock::~FolderLock() {
    if (_folder >= 0) {
        close(_folder);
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
