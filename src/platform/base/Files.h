#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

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

class WrittenFile;

// A file kept open to add bytes at its end, each time in one write. A kill leaves the bytes before,
// and some of the new ones; any other failure leaves the bytes before, as far as the disk allows.
// Sync makes them last. Nothing else should write the file while this is open.
class Appender {
public:
    // Opens the file and cuts off whatever lies beyond the first `length` bytes; makes it when
    // there is none, and then it outlasts a power cut at once. What is not a file is refused.
    Appender(std::filesystem::path path, std::uintmax_t length);
    Appender(const Appender&) = delete;
    Appender& operator=(const Appender&) = delete;
    ~Appender();

    void Append(std::string_view bytes);

private:
    std::filesystem::path _path;
    std::unique_ptr<WrittenFile> _file;
    std::uintmax_t _length;
};

// Waits until the disk holds what was written to the file.
void Sync(const std::filesystem::path& path);
// Removes what killed processes left of their writes to that file. Never throws.
void RemoveDrafts(const std::filesystem::path& path);

// An advisory lock on a folder, for processes that would change what it holds; the system lets go
// of it when the process ends, however it ends.
class FolderLock {
public:
    // Never throws: where the folder or the lock is missing, nobody else is known to hold it.
    explicit FolderLock(const std::filesystem::path& folder);
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;
    ~FolderLock();

    bool IsHeldElsewhere() const { return _heldElsewhere; }

private:
    int _folder;
    bool _heldElsewhere = false;
};

// root/relative, or nothing when that is absolute or climbs out of the root.
std::optional<std::filesystem::path> Confine(const std::filesystem::path& root,
                                             std::string_view relative);

} // namespace Vesk::Files
