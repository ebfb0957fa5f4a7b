#include "platform/assets/services/preferences/StoreFile.h"

#include "platform/base/Error.h"

#include <fcntl.h>
#include <unistd.h>

#include <atomic>

namespace Vesk::Preferences {
namespace {

// Second descriptors of the file that the store appends to, and of its folder while the file is
// new, for the sync at the end, or none. Once that sync has taken them, they stay taken, and the
// store leaves them open.
constexpr int kNoFile = -1;
constexpr int kTakenAtTheEnd = -2;
std::atomic<int> fileForTheEnd = kNoFile;
std::atomic<int> folderForTheEnd = kNoFile;

void PublishForTheEnd(std::atomic<int>& published, int file) {
    int previous = published.load();
    while (previous != kTakenAtTheEnd && !published.compare_exchange_weak(previous, file)) {
    }
    if (previous >= 0) {
        close(previous);
    }
}

void SyncPublished(std::atomic<int>& published, int (*sync)(int)) noexcept {
    const int file = published.exchange(kTakenAtTheEnd);
    if (file >= 0) {
        sync(file);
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
        _appender = std::make_unique<Files::Appender>(_path, _bytes);
        PublishAppenderForTheEnd();
    }
    _appender->Append(line);
    _bytes += line.size();
    _left = _appender->Written();
    _synced = false;
    if (_draft) {
        AppendToDraft(line);
    }
}

void StoreFile::AppendToDraft(std::string_view line) {
    try {
        _draft->Append(line);
    } catch (const Error&) {
        _draft.reset();
        throw;
    }
}

void StoreFile::BeginAnew(std::string_view text) {
    _draft.reset();
    _draft = std::make_unique<Files::Appender>(Files::Appender::Draft{}, _path);
    AppendToDraft(text);
}

bool StoreFile::FinishAnewIfSynced() {
    if (!_draft->HasBeenSynced()) {
        return false;
    }
    try {
        _draft->PutInPlace();
    } catch (const Error&) {
        _draft.reset();
        throw;
    }
    // What the old file held, the new one holds too.
    _appender = std::move(_draft);
    _left = _appender->Written();
    _bytes = _left.size;
    _synced = false;
    PublishAppenderForTheEnd();
    return true;
}

void StoreFile::PublishAppenderForTheEnd() {
    PublishForTheEnd(fileForTheEnd, dup(_appender->Descriptor()));
    if (_appender->IsNameUnsynced()) {
        const std::filesystem::path folder = _path.parent_path();
        PublishForTheEnd(folderForTheEnd, open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    }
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
    _draft.reset();
    _synced = true;
    PublishForTheEnd(fileForTheEnd, kNoFile);
    PublishForTheEnd(folderForTheEnd, kNoFile);
}

void StoreFile::SyncAtTheEnd() noexcept {
    SyncPublished(fileForTheEnd, fdatasync);
    SyncPublished(folderForTheEnd, fsync);
}

} // namespace Vesk::Preferences
