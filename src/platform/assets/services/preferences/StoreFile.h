#pragma once

#include "platform/base/Files.h"

#include <filesystem>
#include <memory>
#include <optional>
#include <string_view>

namespace Vesk::Preferences {

// The file of a store, as this client left it: it is appended to, written anew and synced, and it
// tells when something else has changed what its path holds since.
class StoreFile {
public:
    explicit StoreFile(std::filesystem::path path);
    StoreFile(const StoreFile&) = delete;
    StoreFile& operator=(const StoreFile&) = delete;
    ~StoreFile();

    const std::filesystem::path& Path() const { return _path; }
    std::size_t Bytes() const { return _bytes; }

    // What was read of it, from what stands at the path now.
    void Read(std::size_t bytes);
    // Whether the path holds the file that this read or wrote, at the length it left it.
    bool IsAsLeft() const;

    // Both throw an Error. A failed append leaves what was there; so does a failed rewrite.
    void Append(std::string_view line);
    void Replace(std::string_view text);

    // Writes that text beside the file, which stays as it is, so that it takes the file's place
    // once it is synced, with what is appended meanwhile: a rewrite that leaves the disk's wait to
    // the sync. Throws an Error, and then the file stays as it is.
    void BeginAnew(std::string_view text);
    bool IsRenewing() const { return _draft != nullptr; }
    // Makes the new file last, once it runs.
    Files::SyncJob RenewalSync() const { return _draft->Syncing(); }
    bool RenewalSynced() const { return _draft->HasBeenSynced(); }
    // Once its sync has run, the new file takes the place of the old, and true. Throws an Error,
    // and then it is given up.
    bool FinishAnewIfSynced();
    void GiveUpAnew() { _draft.reset(); }

    // Whether everything appended is on its way to the disk; a new file is synced as it is written.
    bool IsSynced() const { return _synced; }
    // What makes the appends so far last, once it runs; nothing when they are synced.
    std::optional<Files::SyncJob> PendingSync() const;
    // A sync that will cover the appends so far has been started.
    void SyncStarted() { _synced = true; }

    // Waits until the disk holds what the current store appended, with no lock and no memory: the
    // end of a program that has no more of either. Never throws.
    static void SyncAtTheEnd() noexcept;

private:
    void AppendToDraft(std::string_view line);
    void PublishAppenderForTheEnd();
    void Close();

    std::filesystem::path _path;
    std::unique_ptr<Files::Appender> _appender;
    std::unique_ptr<Files::Appender> _draft;
    Files::Identity _left;
    std::size_t _bytes = 0;
    bool _synced = true;
};

} // namespace Vesk::Preferences
