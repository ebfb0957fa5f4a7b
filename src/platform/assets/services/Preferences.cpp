#include "platform/assets/services/Preferences.h"

#include "platform/assets/AppPaths.h"
#include "platform/base/Error.h"
#include "platform/base/Files.h"
#include "platform/base/Log.h"

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <map>
#include <mutex>
#include <optional>
#include <stop_token>
#include <thread>

namespace Vesk::Preferences {
namespace {

namespace fs = std::filesystem;

using Values = std::map<std::string, std::string, std::less<>>;

// The file holds a line of `"key" "value"` for each change, the later line winning, and is written
// anew once it has grown well past what it keeps. Unlike JSON, that carries any bytes: a newline
// and a NUL are written as `\n` and `\0`, so that a line is never more than one, and a quote and a
// backslash after a backslash. Files from before that carry them as they are, which reads as well.
// A line whose key and value are parted by a tab removes the key; readers from before removals were
// appended take it for the empty text, which the scripts cannot tell from no text.
constexpr char kValueSeparator = ' ';
constexpr char kRemovalSeparator = '\t';
constexpr char kQuote = '"';
constexpr char kEscape = '\\';
constexpr char kEscapedNewline = 'n';
constexpr char kEscapedNul = '0';

// A store is written anew when appending would make it that many times what a new one would take,
// and that much more, so that a change costs the same however many the store holds.
constexpr std::size_t kGrowthBeforeRewrite = 2;
constexpr std::size_t kBytesBeforeRewrite = std::size_t{64} << 10;

// A sync in each frame would keep the disk and the writes that follow from it always busy; what a
// power cut may take is the changes of that long, and a kill takes nothing.
constexpr std::chrono::milliseconds kSyncInterval(100);

std::string Quoted(std::string_view text) {
    std::string quoted(1, kQuote);
    for (const char character : text) {
        if (character == '\n') {
            quoted += {kEscape, kEscapedNewline};
        } else if (character == '\0') {
            quoted += {kEscape, kEscapedNul};
        } else if (character == kQuote || character == kEscape) {
            quoted += {kEscape, character};
        } else {
            quoted += character;
        }
    }
    return quoted += kQuote;
}

std::string Line(std::string_view key, std::string_view value, char separator = kValueSeparator) {
    return Quoted(key) + separator + Quoted(value) + '\n';
}

struct Change {
    std::string key;
    std::string value;
    bool removes = false;
};

// Reads the changes in order. One that the end of the file cuts short was being appended when its
// writer stopped; any other that cannot be read is passed over, up to the next line. A change that
// runs to the end without being whole was cut short, unless what follows its first line is whole
// lines: files from before newlines were written as `\n` may hold them inside the quotes.
class Reader {
public:
    enum class Outcome { Read, Damaged, CutShort, End };

    explicit Reader(std::string_view text) : _text(text) {}

    Outcome Next(Change& change) {
        SkipSpace();
        if (_offset == _text.size()) {
            return Outcome::End;
        }
        const std::size_t start = _offset;
        _line = _nextLine;
        const bool read = ReadChange(change);
        CountLines(start);
        if (read) {
            return Outcome::Read;
        }
        const std::size_t lineEnd = _text.find('\n', start);
        if (_offset == _text.size() && (lineEnd == std::string_view::npos || _followsALine ||
                                        !AreWholeChanges(_text.substr(lineEnd + 1)))) {
            return Outcome::CutShort;
        }
        _offset = lineEnd == std::string_view::npos ? _text.size() : lineEnd + 1;
        _nextLine = _line + 1;
        return Outcome::Damaged;
    }

    // Of the change that Next looked at last, from 1.
    int LineNumber() const { return _line; }
    // Whether the text ends with a whole line.
    bool EndsWhole() const { return _text.empty() || _text.back() == '\n'; }

private:
    static bool AreWholeChanges(std::string_view text) {
        Reader reader(text);
        reader._followsALine = true;
        Change change;
        auto outcome = reader.Next(change);
        while (outcome == Outcome::Read) {
            outcome = reader.Next(change);
        }
        return outcome == Outcome::End;
    }

    static bool IsSpace(char character) {
        return character == ' ' || character == '\t' || character == '\n' || character == '\r' ||
               character == '\v' || character == '\f';
    }

    void SkipSpace() {
        const std::size_t start = _offset;
        while (_offset < _text.size() && IsSpace(_text[_offset])) {
            ++_offset;
        }
        CountLines(start);
    }

    void CountLines(std::size_t from) {
        _nextLine += static_cast<int>(
            std::count(_text.begin() + static_cast<std::ptrdiff_t>(from),
                       _text.begin() + static_cast<std::ptrdiff_t>(_offset), '\n'));
    }

    bool ReadChange(Change& change) {
        if (!ReadQuoted(change.key)) {
            return false;
        }
        const std::size_t separator = _offset;
        while (_offset < _text.size() && IsSpace(_text[_offset])) {
            ++_offset;
        }
        const bool parted = _text.substr(separator, _offset - separator) == "\t";
        if (!ReadQuoted(change.value)) {
            return false;
        }
        change.removes = parted && change.value.empty();
        return _offset == _text.size() || IsSpace(_text[_offset]) || _text[_offset] == kQuote;
    }

    static char Unescaped(char character) {
        return character == kEscapedNewline ? '\n' : character == kEscapedNul ? '\0' : character;
    }

    bool ReadQuoted(std::string& text) {
        if (_offset == _text.size() || _text[_offset] != kQuote) {
            return false;
        }
        text.clear();
        for (++_offset; _offset < _text.size(); ++_offset) {
            const char character = _text[_offset];
            if (character == kQuote) {
                ++_offset;
                return true;
            }
            if (character != kEscape) {
                text += character;
            } else if (++_offset == _text.size()) {
                break;
            } else {
                text += Unescaped(_text[_offset]);
            }
        }
        return false;
    }

    std::string_view _text;
    std::size_t _offset = 0;
    int _line = 1;
    int _nextLine = 1;
    // Of a reader that checks what follows a line that may be cut short; it looks no further.
    bool _followsALine = false;
};

// Makes what was appended to a file outlast a power cut, on a thread of its own, so that no frame
// waits for the disk. One sync runs at a time; what is appended meanwhile waits for the next.
class Syncer {
public:
    // False while the last one runs.
    bool Start(const fs::path& file) {
        const std::scoped_lock lock(_mutex);
        if (_file) {
            return false;
        }
        _file = file;
        if (!_thread.joinable()) {
            _thread = std::jthread([this](const std::stop_token& stop) { Serve(stop); });
        }
        _asked.notify_one();
        return true;
    }

    // Waits for the one that runs. Gives what went wrong in those that ended since it was last
    // asked.
    std::optional<std::string> Wait() {
        std::unique_lock lock(_mutex);
        _done.wait(lock, [this] { return !_file; });
        return std::exchange(_error, std::nullopt);
    }

    std::optional<std::string> TakeError() {
        const std::scoped_lock lock(_mutex);
        return std::exchange(_error, std::nullopt);
    }

private:
    void Serve(const std::stop_token& stop) {
        std::unique_lock lock(_mutex);
        while (_asked.wait(lock, stop, [this] { return _file.has_value(); })) {
            const fs::path file = *_file;
            lock.unlock();
            std::optional<std::string> error;
            try {
                Files::Sync(file);
            } catch (const Error& failure) {
                error = failure.what();
            }
            lock.lock();
            if (error) {
                _error = std::move(error);
            }
            _file.reset();
            _done.notify_all();
        }
    }

    std::mutex _mutex;
    std::condition_variable_any _asked;
    std::condition_variable _done;
    std::optional<fs::path> _file;
    std::optional<std::string> _error;
    // Last, so that it stops before what it uses goes.
    std::jthread _thread;
};

class Store {
public:
    explicit Store(fs::path folder) : _folder(std::move(folder)), _lock(_folder) {
        if (_lock.IsHeldElsewhere()) {
            _shared = true;
            Log::Warning("{}: another client is using these preferences; what this one stores "
                         "lasts only until it quits",
                         _folder.string());
        } else {
            Files::RemoveDrafts(File());
        }
        if (Files::IsFile(File()) && !ReadFile() && !_shared) {
            _unread = true;
        }
    }

    const fs::path& Folder() const { return _folder; }

    // False from a failed write until the next good one.
    bool IsSaved() const { return _saved; }

    const Values& Kept() const { return _values; }

    void Set(std::string_view key, std::string_view value) {
        const auto [found, added] = _values.try_emplace(std::string(key));
        if (!added) {
            _liveBytes -= Line(key, found->second).size();
        }
        found->second = value;
        _liveBytes += Line(key, value).size();
        KeepUntilRead(key, value);
        Save(Line(key, value));
    }

    void Remove(std::string_view key) {
        const auto found = _values.find(key);
        KeepUntilRead(key, std::nullopt);
        if (found != _values.end()) {
            _liveBytes -= Line(key, found->second).size();
            _values.erase(found);
            Save(Line(key, "", kRemovalSeparator));
        } else if (!_saved || _unread) {
            Rewrite();
        }
    }

    void Sync() {
        TakeSyncError(_syncer.TakeError());
        const auto now = std::chrono::steady_clock::now();
        if (!_synced && now - _lastSync >= kSyncInterval && _syncer.Start(File())) {
            _synced = true;
            _lastSync = now;
        }
    }

    void Flush() {
        TakeSyncError(_syncer.Wait());
        if (std::exchange(_synced, true)) {
            return;
        }
        try {
            Files::Sync(File());
        } catch (const Error& error) {
            TakeSyncError(error.what());
        }
    }

private:
    fs::path File() const { return _folder / "Preferences.txt"; }

    // False, with a warning, when it cannot be read now.
    bool ReadFile() {
        std::string bytes;
        try {
            bytes = Files::Read(File());
        } catch (const Error& error) {
            if (!_unread) {
                Log::Warning("{}; it is left as it is, and what is stored waits until it can be "
                             "read",
                             error.what());
            }
            return false;
        }
        Load(std::move(bytes));
        return true;
    }

    void Load(std::string bytes) {
        Reader reader(bytes);
        Change change;
        bool damaged = false;
        bool cutShort = false;
        for (auto outcome = reader.Next(change); outcome != Reader::Outcome::End;
             outcome = reader.Next(change)) {
            if (outcome == Reader::Outcome::Read) {
                Apply(change);
            } else if (outcome == Reader::Outcome::Damaged) {
                Log::Warning("{}: line {} is damaged, and is left out", File().string(),
                             reader.LineNumber());
                damaged = true;
            } else {
                Log::Info("{}: line {} was cut short by a write that did not end, and is left out",
                          File().string(), reader.LineNumber());
                cutShort = true;
            }
        }
        _fileBytes = bytes.size();
        _rewriteDue = !reader.EndsWhole() || damaged || cutShort;
        if (damaged) {
            _damaged = std::move(bytes);
        }
    }

    void Apply(Change& change) {
        const auto found = _values.find(change.key);
        if (found != _values.end()) {
            _liveBytes -= Line(found->first, found->second).size();
        }
        if (change.removes) {
            if (found != _values.end()) {
                _values.erase(found);
            }
            return;
        }
        _liveBytes += Line(change.key, change.value).size();
        _values.insert_or_assign(std::move(change.key), std::move(change.value));
    }

    void KeepUntilRead(std::string_view key, std::optional<std::string_view> value) {
        if (_unread) {
            _waiting.insert_or_assign(std::string(key), value);
        }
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
        for (const auto& [key, value] : _waiting) {
            Change change{.key = key, .value = std::string(value.value_or("")), .removes = !value};
            Apply(change);
        }
        _waiting.clear();
        _unread = false;
        return true;
    }

    // Not while another client holds the folder, nor while the file could not be read.
    bool MayWrite() {
        if (_shared) {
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

    void Save(const std::string& line) {
        if (!MayWrite()) {
            return;
        }
        const bool outgrown =
            _fileBytes + line.size() > kGrowthBeforeRewrite * _liveBytes + kBytesBeforeRewrite;
        if (!_saved || _rewriteDue || outgrown) {
            Rewrite();
            return;
        }
        try {
            if (!_appender) {
                _appender.emplace(File(), _fileBytes);
            }
            _appender->Append(line);
            _fileBytes += line.size();
            _synced = false;
        } catch (const Error& error) {
            _appender.reset();
            _saved = false;
            Log::Warning("{}", error.what());
        }
    }

    void Rewrite() {
        if (!MayWrite()) {
            return;
        }
        std::string text;
        text.reserve(_liveBytes);
        for (const auto& [key, value] : _values) {
            text += Line(key, value);
        }
        // The file appended to is the one that the new one replaces.
        _appender.reset();
        try {
            KeepWhatWasNotRead();
            Files::Write(File(), text);
            _fileBytes = text.size();
            _saved = true;
            _rewriteDue = false;
        } catch (const Error& error) {
            _saved = false;
            Log::Warning("{}", error.what());
        }
    }

    void TakeSyncError(const std::optional<std::string>& error) {
        if (error) {
            _saved = false;
            Log::Warning("{}", *error);
        }
    }

    // A file that was read only in part is kept beside the new one, under a name of its own.
    void KeepWhatWasNotRead() {
        if (_damaged.empty()) {
            return;
        }
        const fs::path copy = FreeNameForCopy();
        Files::Write(copy, _damaged);
        Log::Info("{}: what it held before is kept as {}", File().string(), copy.string());
        _damaged.clear();
    }

    fs::path FreeNameForCopy() const {
        fs::path copy = _folder / "Preferences-damaged.txt";
        std::error_code ignored;
        for (int number = 2; fs::exists(copy, ignored); ++number) {
            copy = _folder / fmt::format("Preferences-damaged-{}.txt", number);
        }
        return copy;
    }

    fs::path _folder;
    Files::FolderLock _lock;
    // Another client holds the folder: changes are kept here only.
    bool _shared = false;
    Values _values;
    // What the file takes now, and what a new one would take.
    std::size_t _fileBytes = 0;
    std::optional<Files::Appender> _appender;
    std::size_t _liveBytes = 0;
    bool _saved = true;
    // Whether every change appended is on its way to the disk; a new file is synced as it is
    // written.
    bool _synced = true;
    // The file ends without a whole line, or holds damage: the next write makes it anew.
    bool _rewriteDue = false;
    // The file could not be read, and is left alone until it can: the changes since wait here.
    bool _unread = false;
    // The last change to each key, or its removal.
    std::map<std::string, std::optional<std::string>, std::less<>> _waiting;
    // The bytes of a file that was read only in part.
    std::string _damaged;
    std::chrono::steady_clock::time_point _lastSync;
    Syncer _syncer;
};

std::optional<Store>& OpenStore() {
    static std::optional<Store> store;
    return store;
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
    if (Has(key) && Get(key) == value && CurrentStore().IsSaved()) {
        return;
    }
    CurrentStore().Set(key, value);
}

void Remove(std::string_view key) {
    CurrentStore().Remove(key);
}

void Sync() {
    if (std::optional<Store>& store = OpenStore()) {
        store->Sync();
    }
}

void Flush() {
    if (std::optional<Store>& store = OpenStore()) {
        store->Flush();
    }
}

} // namespace Vesk::Preferences
