#pragma once

#include <string>
#include <string_view>

// The form of the preferences' file: a line of `"key" "value"` for each change, the later line
// winning. Unlike JSON, that carries any bytes: a newline and a NUL are written as `\n` and `\0`,
// so that a line is never more than one, and a quote and a backslash after a backslash. Files from
// before that carry them as they are, which reads as well. A line whose key and value are parted
// by a tab removes the key; readers from before removals were appended take it for the empty text,
// which the scripts cannot tell from no text.
namespace Vesk::Preferences::Lines {

std::string Setting(std::string_view key, std::string_view value);
std::string Removal(std::string_view key);
// What Setting takes, without making it.
std::size_t SettingSize(std::string_view key, std::string_view value);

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

    Outcome Next(Change& change);

    // Of the change that Next looked at last, from 1.
    int LineNumber() const { return _line; }
    // Whether the text ends with a whole line.
    bool EndsWhole() const { return _text.empty() || _text.back() == '\n'; }

private:
    static bool AreWholeChanges(std::string_view text);
    void SkipSpace();
    void CountLines(std::size_t from);
    bool ReadChange(Change& change);
    bool ReadQuoted(std::string& text);

    std::string_view _text;
    std::size_t _offset = 0;
    int _line = 1;
    int _nextLine = 1;
    // Of a reader that checks what follows a line that may be cut short; it looks no further.
    bool _followsALine = false;
};

} // namespace Vesk::Preferences::Lines
