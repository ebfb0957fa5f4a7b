#include "platform/assets/services/preferences/StoreFile.h"

#include "platform/base/Error.h"

#include <unistd.h>

#include <atomic>

namespace Vesk::Preferences {
namespace {

// A second descriptor of the file that the store appends to, for its sync at the end, or none.
// Once that sync has taken it, it stays taken, and the store leaves it open.
constexpr int kNoFile = -1;
constexpr int kTakenAtTheEnd = -2;
std::atomic<int> fileForTheEnd = kNoFile;

void PublishForTheEnd(int file) {
    int previous = fileForTheEnd.load();
    while (previous != kTakenAtTheEnd && !fileForTheEnd.compare_exchange_weak(previous, file)) {
    }
    if (previous >= 0) {
        close(previous);
    }
}

} // namespace

StoreFile::StoreFile(std::filesystem::path path) : _path(std::move(path)) {}

StoreFile::~StoreFile() {
    Close();
}

void StoreFile::Read(std::size_t bytes) {
    Close();
    _left = Files::IdentityOf(_path);
    _bytes = bytes;
}

bool StoreFile::IsAsLeft() const {
    return Files::IdentityOf(_path) == _left;
}

void StoreFile::Append(std::string_view line) {
    if (!_appender) {
        _appender.emplace(_path, _bytes);
        const int file = dup(_appender->Descriptor());
        if (file >= 0) {
            PublishForTheEnd(file);
        }
    }
    _appender->Append(line);
    _bytes += line.size();
    _left = _appender->Written();
    _synced = false;
}

void StoreFile::Replace(std::string_view text) {
    // The file appended to is the one that the new one replaces; what it holds is in the new one.
    Close();
    Files::Write(_path, text);
    _bytes = text.size();
    _left = Files::IdentityOf(_path);
}

std::optional<Files::SyncJob> StoreFile::PendingSync() const {
    if (_synced || !_appender) {
        return std::nullopt;
    }
    return _appender->Syncing();
}

void StoreFile::Close() {
    // What it appended is in the file that replaces it, or has gone with the one that was
    // replaced.
    _appender.reset();
    _synced = true;
    PublishForTheEnd(kNoFile);
}

void StoreFile::SyncAtTheEnd() noexcept {
    const int file = fileForTheEnd.exchange(kTakenAtTheEnd);
    if (file >= 0) {
        fdatasync(file);
    }
}

} // namespace Vesk::Preferences
