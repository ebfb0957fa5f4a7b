#include "platform/assets/services/Preferences.h"

#include "platform/assets/AppPaths.h"
#include "platform/base/Error.h"
#include "platform/base/Files.h"
#include "platform/base/Log.h"

#include <algorithm>
#include <map>
#include <optional>

namespace Vesk::Preferences {
namespace {

namespace fs = std::filesystem;

using Values = std::map<std::string, std::string, std::less<>>;

// The file holds a line of `"key" "value"` for each change, the later line winning, and is written
// anew once it has grown well past what it keeps. Unlike JSON, that carries any bytes. A line whose
// key and value are parted by a tab removes the key; readers from before removals were appended
// take it for the empty text, which the scripts cannot tell from no text.
constexpr char kValueSeparator = ' ';
constexpr char kRemovalSeparator = '\t';
constexpr char kQuote = '"';
constexpr char kEscape = '\\';

// A store is written anew when appending would make it that many times what a new one would take,
// and that much more, so that a change costs the same however many the store holds.
constexpr std::size_t kGrowthBeforeRewrite = 2;
constexpr std::size_t kBytesBeforeRewrite = std::size_t{64} << 10;

std::string Quoted(std::string_view text) {
    std::string quoted(1, kQuote);
    for (const char character : text) {
        if (character == kQuote || character == kEscape) {
            quoted += kEscape;
        }
        quoted += character;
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
// writer stopped; any other that cannot be read is passed over, up to the next line.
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
        if (_offset == _text.size() && lineEnd == std::string_view::npos) {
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

    bool ReadQuoted(std::string& text) {
        if (_offset == _text.size() || _text[_offset] != kQuote) {
            return false;
        }
        text.clear();
        for (++_offset; _offset < _text.size(); ++_offset) {
            if (_text[_offset] == kQuote) {
                ++_offset;
                return true;
            }
            if (_text[_offset] == kEscape && ++_offset == _text.size()) {
                break;
            }
            text += _text[_offset];
        }
        return false;
    }

    std::string_view _text;
    std::size_t _offset = 0;
    int _line = 1;
    int _nextLine = 1;
};

class Store {
public:
    explicit Store(fs::path folder) : _folder(std::move(folder)) {
        Files::RemoveDrafts(File());
        if (!Files::IsFile(File())) {
            return;
        }
        try {
            Load(Files::Read(File()));
        } catch (const Error& error) {
            Log::Warning("{}", error.what());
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
        Save(Line(key, value));
    }

    void Remove(std::string_view key) {
        const auto found = _values.find(key);
        if (found != _values.end()) {
            _liveBytes -= Line(key, found->second).size();
            _values.erase(found);
            Save(Line(key, "", kRemovalSeparator));
        } else if (!_saved) {
            Rewrite();
        }
    }

    void Sync() {
        if (_synced) {
            return;
        }
        _synced = true;
        try {
            Files::Sync(File());
        } catch (const Error& error) {
            _saved = false;
            Log::Warning("{}", error.what());
        }
    }

private:
    fs::path File() const { return _folder / "Preferences.txt"; }

    void Load(std::string bytes) {
        Reader reader(bytes);
        Change change;
        bool damaged = false;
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
            }
        }
        _fileBytes = bytes.size();
        _rewriteDue = !reader.EndsWhole() || damaged;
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

    void Save(const std::string& line) {
        const bool outgrown =
            _fileBytes + line.size() > kGrowthBeforeRewrite * _liveBytes + kBytesBeforeRewrite;
        if (!_saved || _rewriteDue || _unread || outgrown) {
            Rewrite();
            return;
        }
        try {
            Files::Append(File(), line, _fileBytes);
            _fileBytes += line.size();
            _synced = false;
        } catch (const Error& error) {
            _saved = false;
            Log::Warning("{}", error.what());
        }
    }

    void Rewrite() {
        std::string text;
        text.reserve(_liveBytes);
        for (const auto& [key, value] : _values) {
            text += Line(key, value);
        }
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

    // A file that could not be read whole is kept beside the new one, under a name of its own.
    void KeepWhatWasNotRead() {
        if (!_unread && _damaged.empty()) {
            return;
        }
        const fs::path copy = FreeNameForCopy();
        std::error_code error;
        if (_unread) {
            fs::rename(File(), copy, error);
        } else {
            Files::Write(copy, _damaged);
        }
        if (error && Files::IsFile(File())) {
            throw Error("cannot keep {} as {}: {}", File().string(), copy.string(),
                        error.message());
        }
        Log::Info("{}: what it held before is kept as {}", File().string(), copy.string());
        _unread = false;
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
    Values _values;
    // What the file takes now, and what a new one would take.
    std::size_t _fileBytes = 0;
    std::size_t _liveBytes = 0;
    bool _saved = true;
    // Whether the disk holds every change appended; a new file is synced as it is written.
    bool _synced = true;
    // The file ends without a whole line, or holds damage: the next write makes it anew.
    bool _rewriteDue = false;
    // The file could not be read at all; or the bytes of one that was read only in part.
    bool _unread = false;
    std::string _damaged;
};

std::optional<Store>& OpenStore() {
    static std::optional<Store> store;
    return store;
}

Store& CurrentStore() {
    std::optional<Store>& store = OpenStore();
    if (!store || store->Folder() != AppPaths::Persistent()) {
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

} // namespace Vesk::Preferences
