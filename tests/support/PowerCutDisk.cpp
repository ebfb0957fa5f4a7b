/*
 * Simulates a disk that loses power at a chosen step. Once the constructor has installed it with
 * Disk::Use, each operation passes through Step, and from the cut on all fail with EIO. Syncs only
 * take snapshots: names from a folder sync, contents by inode from a file sync, and at the cut
 * also what was written by then. WhatIsLeft combines these into the files that a restart could
 * find.
 */
#include "support/PowerCutDisk.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <fmt/core.h>

#include <cerrno>
#include <fstream>
#include <sstream>

namespace Vesk::Testing {

namespace fs = std::filesystem;

namespace {

ino_t InodeOf(int file) {
    struct stat status {};
    fstat(file, &status);
    return status.st_ino;
}

std::string ContentOf(const fs::path& path) {
    std::ostringstream content;
    // For an empty file this sets the stream's fail bit, but the result is still the right empty
    // string.
    content << std::ifstream(path, std::ios::binary).rdbuf();
    return std::move(content).str();
}

} // namespace

PowerCutDisk::PowerCutDisk(fs::path folder, int cutAt) : _folder(std::move(folder)), _cutAt(cutAt) {
    for (const fs::directory_entry& entry : fs::directory_iterator(_folder)) {
        if (entry.is_regular_file()) {
            _held.push_back(open(entry.path().c_str(), O_RDONLY | O_CLOEXEC));
            KeepContent(_held.back());
        }
    }
    KeepNames();
    // Installed last, when the files already there have been recorded as synced.
    Disk::Use(this);
}

PowerCutDisk::~PowerCutDisk() {
    Disk::Use(nullptr);
    for (const int file : _held) {
        close(file);
    }
}

int PowerCutDisk::Steps() const {
    const std::scoped_lock lock(_mutex);
    return _steps;
}

bool PowerCutDisk::IsOff() const {
    const std::scoped_lock lock(_mutex);
    return _off;
}

bool PowerCutDisk::WentOnAnotherThread() const {
    const std::scoped_lock lock(_mutex);
    return _wentOnAnotherThread;
}

std::map<std::string, std::string> PowerCutDisk::WhatIsLeft(Tail tail) const {
    const std::scoped_lock lock(_mutex);
    std::map<std::string, std::string> files;
    for (const auto& [name, inode] : _names) {
        const auto content = _content.find(inode);
        std::string& left = files[name];
        left = content != _content.end() ? content->second : std::string();
        const auto written = _written.find(inode);
        // Without a cut nothing is recorded as written, and content that was overwritten or
        // shortened does not extend the synced one. Only the synced content is left then.
        if (written == _written.end() || !written->second.starts_with(left)) {
            continue;
        }
        const std::string_view unsynced = std::string_view(written->second).substr(left.size());
        // With "ab" synced and "abcdef" written, Half leaves "abcd", Zeros "ab" and four zero
        // bytes, and Whole "abcdef".
        if (tail == Tail::Half) {
            left += unsynced.substr(0, unsynced.size() / 2);
        } else if (tail == Tail::Zeros) {
            left.append(unsynced.size(), '\0');
        } else if (tail == Tail::Whole) {
            left += unsynced;
        }
    }
    return files;
}

bool PowerCutDisk::Step() {
    const std::scoped_lock lock(_mutex);
    // The step that reaches _cutAt is itself refused, and the count stands still afterwards.
    if (!_off && ++_steps == _cutAt) {
        _off = true;
        _wentOnAnotherThread = std::this_thread::get_id() != _maker;
        KeepWhatIsWritten();
    }
    errno = _off ? EIO : 0;
    return !_off;
}

void PowerCutDisk::KeepWhatIsWritten() {
    // Step calls this with the lock held, so it takes none itself.
    for (const int file : _held) {
        _written[InodeOf(file)] = ContentOf(fmt::format("/proc/self/fd/{}", file));
    }
}

int PowerCutDisk::Open(const char* path, int flags, mode_t mode) {
    if (!Step()) {
        return -1;
    }
    const int file = open(path, flags, mode);
    if (file >= 0) {
        const std::scoped_lock lock(_mutex);
        // The duplicate keeps the file alive after the caller closes or replaces it, so its inode
        // number cannot pass to a new file and mix up the snapshots.
        _held.push_back(dup(file));
    }
    return file;
}

ssize_t PowerCutDisk::WriteAt(int file, const void* bytes, std::size_t size, off_t offset) {
    return Step() ? pwrite(file, bytes, size, offset) : -1;
}

int PowerCutDisk::Truncate(int file, off_t length) {
    return Step() ? ftruncate(file, length) : -1;
}

int PowerCutDisk::SyncData(int file) {
    if (!Step()) {
        return -1;
    }
    KeepContent(file);
    return 0;
}

int PowerCutDisk::SyncFolder(int folder) {
    if (!Step()) {
        return -1;
    }
    // Only the watched folder is kept track of.
    struct stat watched {};
    if (stat(_folder.c_str(), &watched) == 0 && watched.st_ino == InodeOf(folder)) {
        KeepNames();
    }
    return 0;
}

int PowerCutDisk::Rename(const char* from, const char* to) {
    // The new name counts as lasting only after the next SyncFolder; until then _names keeps the
    // old state.
    return Step() ? std::rename(from, to) : -1;
}

void PowerCutDisk::KeepContent(int file) {
    // Opening through /proc reads the file from its start, whatever its name is now, and leaves
    // the caller's offset alone.
    std::string content = ContentOf(fmt::format("/proc/self/fd/{}", file));
    const std::scoped_lock lock(_mutex);
    _content[InodeOf(file)] = std::move(content);
}

void PowerCutDisk::KeepNames() {
    std::map<std::string, ino_t> names;
    for (const fs::directory_entry& entry : fs::directory_iterator(_folder)) {
        struct stat status {};
        if (lstat(entry.path().c_str(), &status) == 0 && S_ISREG(status.st_mode)) {
            names[entry.path().filename()] = status.st_ino;
        }
    }
    const std::scoped_lock lock(_mutex);
    _names = std::move(names);
}

} // namespace Vesk::Testing
