#pragma once

#include <sys/types.h>

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>

// Whole files, with bytes held in strings. Failures throw an Error that names the file.
namespace Vesk::Files {

inline constexpr std::size_t kDefaultSizeLimit = std::size_t{512} << 20;

// These never throw, whatever the path.
bool IsFile(const std::filesystem::path& path);
bool IsFolder(const std::filesystem::path& path);

std::string Read(const std::filesystem::path& path, std::size_t sizeLimit = kDefaultSizeLimit);

// Makes the folders, and replaces the file in one step: a kill or a power cut leaves the old or the
// new content. Anything at the path but a file, or a link to one, is left as it is, and is an
// error.
void Write(const std::filesystem::path& path, std::string_view bytes);

// Fails as Write would where no file can be written at the path, and leaves nothing behind but the
// folders that it makes.
void CheckWritable(const std::filesystem::path& path);

// What stands at a path, as far as writing it goes: two of them are the same file, at the same
// length, when they compare equal.
struct Identity {
    bool exists = false;
    bool isFile = false;
    dev_t device = 0;
    ino_t inode = 0;
    std::uintmax_t size = 0;

    bool operator==(const Identity&) const = default;
};

// Never throws: what cannot be looked at does not exist.
Identity IdentityOf(const std::filesystem::path& path);

class WrittenFile;

// Makes what was written to a file last, and its name when it was made; it holds the file open, so
// it may run on another thread after what wrote it is gone.
class SyncJob {
public:
    explicit SyncJob(std::shared_ptr<const WrittenFile> file) : _file(std::move(file)) {}
    // Waits until the disk holds it.
    void Run() const;

private:
    std::shared_ptr<const WrittenFile> _file;
};

// A file kept open to add bytes at its end, each time in one write. A kill leaves the bytes before,
// and some of the new ones; any other failure leaves the bytes before, as far as the disk allows.
// Its sync job makes them last. Nothing else should write the file while this is open.
class Appender {
public:
    // Opens the file and cuts off whatever lies beyond the first `length` bytes; makes it when
    // there is none, and then its name outlasts a power cut once it is synced. What is not a file
    // is refused.
    Appender(std::filesystem::path path, std::uintmax_t length);
    // A new file beside that one, for what is to take its place, which leaves the file as it is
    // until then: a draft. Errors name the file. It is removed unless it is put in place.
    struct Draft {};
    Appender(Draft, const std::filesystem::path& file);
    Appender(const Appender&) = delete;
    Appender& operator=(const Appender&) = delete;
    ~Appender();

    void Append(std::string_view bytes);

    // Whether a sync job of it has run to the end, on any thread.
    bool HasBeenSynced() const;
    // Renames the draft onto the file, in one step: a kill or a power cut leaves the one or the
    // other. Put in place before its sync has run, it may hold nothing after a power cut. Its name
    // outlasts a power cut once it is synced again. Throws an Error.
    void PutInPlace();

    // Of the file it writes, which the path may no longer name.
    Identity Written() const;
    SyncJob Syncing() const { return SyncJob(_file); }
    int Descriptor() const;
    // It made the file, whose name is not synced yet.
    bool IsNameUnsynced() const;

private:
    std::filesystem::path _path;
    // That of the file that a draft is to replace; empty once it has.
    std::filesystem::path _replaces;
    std::shared_ptr<WrittenFile> _file;
    std::uintmax_t _length;
};

// Removes what killed processes left of their writes to that file. Never throws.
void RemoveDrafts(const std::filesystem::path& path);

// An advisory lock on a folder, for processes that would change what it holds; the system lets go
// of it when the process ends, however it ends.
class FolderLock {
public:
    // Never throws.
    explicit FolderLock(const std::filesystem::path& folder);
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;
    ~FolderLock();

    bool IsHeld() const { return _folder >= 0; }
    bool IsHeldElsewhere() const { return _failure == std::errc::operation_would_block; }
    // Why it is not held here; nothing when it is.
    std::error_code Failure() const { return _failure; }

private:
    int _folder;
    std::error_code _failure;
};

// root/relative, or nothing when that is absolute or climbs out of the root.
std::optional<std::filesystem::path> Confine(const std::filesystem::path& root,
                                             std::string_view relative);

} // namespace Vesk::Files
