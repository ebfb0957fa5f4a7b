#include "platform/assets/services/Preferences.h"

#include "platform/assets/AppPaths.h"
#include "platform/assets/services/preferences/Claim.h"
#include "platform/assets/services/preferences/DamagedCopy.h"
#include "platform/assets/services/preferences/Lines.h"
#include "platform/assets/services/preferences/Overlay.h"
#include "platform/assets/services/preferences/StoreFile.h"
#include "platform/assets/services/preferences/Syncer.h"
#include "platform/base/Error.h"
#include "platform/base/Files.h"
#include "platform/base/Log.h"

#include <atomic>
#include <chrono>
#include <map>
#include <optional>

namespace Vesk::Preferences {
namespace {

namespace fs = std::filesystem;

using Values = std::map<std::string, std::string, std::less<>>;

// A store is written anew when appending would make it that many times what a new one would take,
// and that much more, so that a change costs the same however many the store holds.
constexpr std::size_t kGrowthBeforeRewrite = 2;
constexpr std::size_t kBytesBeforeRewrite = std::size_t{64} << 10;
// While the new file waits for its sync, the old may grow by that part of the bytes above more.
constexpr std::size_t kRenewalLeeway = 8;

// A sync in each frame would keep the disk and the writes that follow from it always busy; what a
// power cut may take is the changes of that long, and a kill takes nothing.
constexpr std::chrono::milliseconds kSyncInterval(100);

// Whether every change of the current store is in its file, for the end of a program that cannot
// ask the store itself.
std::atomic<bool> everythingWritten = true;

class Store {
public:
    explicit Store(fs::path folder)
        : _folder(std::move(folder)),
          _claim(_folder),
          _file(_folder / "Preferences.txt"),
          _damaged(_folder) {
        if (_claim.IsHeld()) {
            Files::RemoveDrafts(_file.Path());
        }
        if (Files::IsFile(_file.Path()) && !ReadFile() && _claim.IsHeld()) {
            _unread = true;
        }
    }

    ~Store() { everythingWritten = true; }

    const fs::path& Folder() const { return _folder; }

    // False from a failed write until the next good one.
    bool IsSaved() const { return _saved; }

    const Values& Kept() const { return _values; }

    void Set(std::string_view key, std::string_view value) {
        const auto [found, added] = _values.try_emplace(std::string(key));
        if (!added) {
            _liveBytes -= Lines::SettingSize(key, found->second);
        }
        found->second = value;
        _liveBytes += Lines::SettingSize(key, value);
        if (_unread) {
            _overlay.Set(key, value);
        }
        Save(Lines::Setting(key, value));
    }

    void Remove(std::string_view key) {
        const auto found = _values.find(key);
        if (_unread) {
            _overlay.Remove(key);
        }
        if (found != _values.end()) {
            _liveBytes -= Lines::SettingSize(key, found->second);
            _values.erase(found);
            Save(Lines::Removal(key));
        } else if (!_saved || _unread) {
            Rewrite();
        }
    }

    void StartSyncIfDue() {
        TakeSyncError(_syncer.TakeError());
        if (_file.IsRenewing()) {
            // The old file's sync gives way to the new one's.
            ContinueRenewal();
            return;
        }
        const auto now = std::chrono::steady_clock::now();
        if (_file.IsSynced() || now - _lastSync < kSyncInterval) {
            return;
        }
        if (!IsTheFileAsLeft()) {
            Rewrite();
            return;
        }
        const std::optional<Files::SyncJob> job = _file.PendingSync();
        if (!job) {
            return;
        }
        // One that is still running is followed by this one in a later frame.
        const Syncer::Outcome outcome = _syncer.Start(*job);
        if (outcome == Syncer::Outcome::Busy) {
            return;
        }
        _lastSync = now;
        _file.SyncStarted();
        if (outcome == Syncer::Outcome::NoThread) {
            WarnOfNoThread();
            SyncInPlace(*job);
        }
    }

    void SyncAndWait() {
        TakeSyncError(_syncer.Wait());
        if (_file.IsRenewing()) {
            FinishRenewalInPlace();
        }
        if (_claim.IsHeld() && !_unread && _saved && !IsTheFileAsLeft()) {
            Rewrite();
            return;
        }
        if (const std::optional<Files::SyncJob> job = _file.PendingSync()) {
            _file.SyncStarted();
            SyncInPlace(*job);
        }
    }

private:
    // False, with a warning, when it cannot be read now.
    bool ReadFile() {
        std::string bytes;
        try {
            bytes = Files::Read(_file.Path());
        } catch (const Error& error) {
            if (!_unread) {
                Log::Warning("{}; it is left as it is, and what is stored waits until it can be "
                             "read",
                             error.what());
            }
            return false;
        }
        _file.Read(bytes.size());
        Load(std::move(bytes));
        return true;
    }

    void Load(std::string bytes) {
        Lines::Reader reader(bytes);
        Lines::Change change;
        bool damaged = false;
        bool cutShort = false;
        for (auto outcome = reader.Next(change); outcome != Lines::Reader::Outcome::End;
             outcome = reader.Next(change)) {
            if (outcome == Lines::Reader::Outcome::Read) {
                Apply(change);
            } else if (outcome == Lines::Reader::Outcome::Damaged) {
                Log::Warning("{}: line {} is damaged, and is left out", _file.Path().string(),
                             reader.LineNumber());
                damaged = true;
            } else {
                Log::Info("{}: line {} was cut short by a write that did not end, and is left out",
                          _file.Path().string(), reader.LineNumber());
                cutShort = true;
            }
        }
        _rewriteDue = !reader.EndsWhole() || damaged || cutShort;
        if (damaged) {
            _damaged.Hold(std::move(bytes));
        }
    }

    void Apply(Lines::Change& change) {
        const auto found = _values.find(change.key);
        if (found != _values.end()) {
            _liveBytes -= Lines::SettingSize(found->first, found->second);
        }
        if (change.removes) {
            if (found != _values.end()) {
                _values.erase(found);
            }
            return;
        }
        _liveBytes += Lines::SettingSize(change.key, change.value);
        _values.insert_or_assign(std::move(change.key), std::move(change.value));
    }

    // Reads the file that could not be read at the start, and lays the changes since on top.
    bool ReadAtLast() {
        Values changed = std::exchange(_values, {});
        const std::size_t liveBytes = std::exchange(_liveBytes, 0);
        if (!ReadFile()) {
            _values = std::move(changed);
            _liveBytes = liveBytes;
            return false;
        }
        for (Lines::Change& change : _overlay.Take()) {
            Apply(change);
        }
        _unread = false;
        return true;
    }

    // Not while another client holds the folder, nor while the file could not be read.
    bool MayWrite() {
        if (!_claim.IsHeld()) {
            return false;
        }
        if (_unread) {
            if (!ReadAtLast()) {
                return false;
            }
            _rewriteDue = true;
        }
        return true;
    }

    // False, with a warning, when something else has changed what the path holds since this
    // store read or wrote it: replaced, removed or cut it.
    bool IsTheFileAsLeft() {
        if (_file.IsAsLeft()) {
            return true;
        }
        Log::Warning("{}: it was changed by something else while this client was using it, and "
                     "is written anew",
                     _file.Path().string());
        return false;
    }

    void Save(const std::string& line) {
        if (!MayWrite()) {
            NoteWhatIsWritten();
            return;
        }
        if (!_saved || _rewriteDue || IsRenewalOverdue(line) || !IsTheFileAsLeft()) {
            Rewrite();
            return;
        }
        try {
            _file.Append(line);
            RenewIfOutgrown();
        } catch (const Error& error) {
            _saved = false;
            Log::Warning("{}", error.what());
        }
        NoteWhatIsWritten();
    }

    // Whether the file, with that many bytes more, would hold more than what a new one would take
    // allows, and that much more.
    bool IsOutgrown(std::size_t adding, std::size_t beyond = 0) const {
        return _file.Bytes() + adding >
               kGrowthBeforeRewrite * _liveBytes + kBytesBeforeRewrite + beyond;
    }

    // The file is written anew beside the old one, which the changes go on to, and takes its place
    // once it is synced, so that no frame waits for the disk.
    void RenewIfOutgrown() {
        if (_file.IsRenewing()) {
            _file.FinishAnewIfSynced();
        } else if (IsOutgrown(0)) {
            _file.BeginAnew(WholeText());
            _renewalHandedOver = false;
            HandOverRenewal();
        }
    }

    // Changes come faster than the disk syncs the new file: the next is written anew in place.
    bool IsRenewalOverdue(const std::string& line) const {
        return _file.IsRenewing() && IsOutgrown(line.size(), kBytesBeforeRewrite / kRenewalLeeway);
    }

    void HandOverRenewal() {
        if (_renewalHandedOver) {
            return;
        }
        const Files::SyncJob job = _file.RenewalSync();
        const Syncer::Outcome outcome = _syncer.Start(job);
        if (outcome == Syncer::Outcome::Busy) {
            return;
        }
        _renewalHandedOver = true;
        if (outcome == Syncer::Outcome::NoThread) {
            WarnOfNoThread();
            SyncInPlace(job);
        }
    }

    void ContinueRenewal() {
        if (!_saved) {
            // Its sync failed: the next change writes the file anew in place.
            _file.GiveUpAnew();
            return;
        }
        HandOverRenewal();
        FinishRenewal();
    }

    // After the wait for the sync thread.
    void FinishRenewalInPlace() {
        if (_saved && !_file.RenewalSynced()) {
            SyncInPlace(_file.RenewalSync());
        }
        if (!_saved) {
            _file.GiveUpAnew();
            return;
        }
        FinishRenewal();
    }

    void FinishRenewal() {
        try {
            _file.FinishAnewIfSynced();
        } catch (const Error& error) {
            _saved = false;
            Log::Warning("{}", error.what());
            NoteWhatIsWritten();
        }
    }

    std::string WholeText() const {
        std::string text;
        text.reserve(_liveBytes);
        for (const auto& [key, value] : _values) {
            text += Lines::Setting(key, value);
        }
        return text;
    }

    void Rewrite() {
        if (!MayWrite()) {
            NoteWhatIsWritten();
            return;
        }
        const std::string text = WholeText();
        try {
            _damaged.KeepBeside(_file.Path());
            _file.Replace(text);
            _saved = true;
            _rewriteDue = false;
        } catch (const Error& error) {
            _saved = false;
            Log::Warning("{}", error.what());
        }
        NoteWhatIsWritten();
    }

    void NoteWhatIsWritten() { everythingWritten = _saved && (!_unread || _overlay.IsEmpty()); }

    void SyncInPlace(const Files::SyncJob& job) {
        try {
            job.Run();
        } catch (const Error& error) {
            TakeSyncError(error.what());
        }
    }

    void WarnOfNoThread() {
        if (!std::exchange(_warnedOfNoThread, true)) {
            Log::Warning("{}: the system gives no thread to sync the preferences on; they are "
                         "synced in the frame until it does",
                         _folder.string());
        }
    }

    void TakeSyncError(const std::optional<std::string>& error) {
        if (error) {
            _saved = false;
            NoteWhatIsWritten();
            Log::Warning("{}", *error);
        }
    }

    fs::path _folder;
    Claim _claim;
    Values _values;
    StoreFile _file;
    // What a new file would take.
    std::size_t _liveBytes = 0;
    bool _saved = true;
    // The file ends without a whole line, or holds damage: the next write makes it anew.
    bool _rewriteDue = false;
    // The file could not be read, and is left alone until it can: the changes since wait here.
    bool _unread = false;
    Overlay _overlay;
    DamagedCopy _damaged;
    std::chrono::steady_clock::time_point _lastSync;
    // The sync of the file written anew has been given to the sync thread, or run.
    bool _renewalHandedOver = false;
    bool _warnedOfNoThread = false;
    Syncer _syncer;
};

std::optional<Store>& OpenStore() {
    static std::optional<Store> store;
    return store;
}

// The store of the persistent folder in use, if it was opened; one of a folder that is no longer
// in use is left alone.
Store* OpenStoreInUse() {
    std::optional<Store>& store = OpenStore();
    return store && store->Folder() == AppPaths::Persistent() ? &*store : nullptr;
}

Store& CurrentStore() {
    std::optional<Store>& store = OpenStore();
    if (!store || store->Folder() != AppPaths::Persistent()) {
        store.reset();
        store.emplace(AppPaths::Persistent());
    }
    return *store;
}

} // namespace

bool Has(std::string_view key) {
    return CurrentStore().Kept().contains(key);
}

std::string Get(std::string_view key) {
    const Values& values = CurrentStore().Kept();
    const auto found = values.find(key);
    return found == values.end() ? std::string() : found->second;
}

void Set(std::string_view key, std::string_view value) {
    Store& store = CurrentStore();
    const auto found = store.Kept().find(key);
    if (found != store.Kept().end() && found->second == value && store.IsSaved()) {
        return;
    }
    store.Set(key, value);
}

void Remove(std::string_view key) {
    CurrentStore().Remove(key);
}

void StartSyncIfDue() {
    if (Store* const store = OpenStoreInUse()) {
        store->StartSyncIfDue();
    }
}

void SyncAndWait() {
    if (Store* const store = OpenStoreInUse()) {
        store->SyncAndWait();
    }
}

void Close() {
    SyncAndWait();
    OpenStore().reset();
}

bool SyncAtTheEnd() noexcept {
    StoreFile::SyncAtTheEnd();
    return everythingWritten;
}

} // namespace Vesk::Preferences
