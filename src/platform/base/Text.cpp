/*
 * Converts between UTF-8, code points and UTF-16, and cuts, joins, escapes and hashes text.
 * Decoding goes through DecodeNext and encoding of single characters through Append; between them
 * they turn whatever is malformed into U+FFFD, so the functions built on them need no error path.
 * The splitting, trimming and case functions work on bytes instead, and leave malformed text as it
 * is. Nothing here keeps state between calls.
 */
#include "platform/base/Text.h"

#include <fmt/core.h>
#include <utf8.h>

#include <algorithm>
#include <charconv>

namespace Vesk::Text {

namespace {

constexpr char32_t kLastSingleUnit = 0xffff;
constexpr char32_t kLastCharacter = 0x10ffff;
constexpr char16_t kFirstLead = 0xd800;
constexpr char16_t kFirstTrail = 0xdc00;
constexpr char16_t kLastTrail = 0xdfff;

bool IsLead(char32_t unit) {
    return unit >= kFirstLead && unit < kFirstTrail;
}

bool IsTrail(char32_t unit) {
    return unit >= kFirstTrail && unit <= kLastTrail;
}

// How long the sequence that starts with this byte claims to be.
std::size_t SequenceLength(unsigned char first) {
    // A stray continuation byte, 0x80 to 0xbf, also gets 2 here; the validity check in DecodeNext
    // then turns it down.
    return first < 0xe0 ? 2 : first < 0xf0 ? 3 : 4;
}

char LowerCase(char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

char UpperCase(char c) {
    return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
}

} // namespace

char32_t DecodeNext(std::string_view text, std::size_t& offset) {
    const auto first = static_cast<unsigned char>(text[offset]);
    if (first < 0x80) {
        ++offset;
        return first;
    }
    // Near the end of the text substr gives fewer bytes than claimed, and a sequence cut short
    // fails the check like any other malformed one.
    const std::string_view sequence = text.substr(offset, SequenceLength(first));
    if (!IsValidUtf8(sequence)) {
        // Only one byte is skipped, so that a valid character right after a broken start survives:
        // the bytes c3 41 give U+FFFD and then 'A'.
        ++offset;
        return kReplacementCharacter;
    }
    offset += sequence.size();
    return utf8::unchecked::peek_next(sequence.begin());
}

std::u32string Decode(std::string_view text) {
    std::u32string characters;
    for (std::size_t offset = 0; offset < text.size();) {
        characters += DecodeNext(text, offset);
    }
    return characters;
}

void Append(std::string& text, char32_t character) {
    // The unchecked append below tests nothing, so surrogates and values past the last code point
    // must be replaced first.
    if (character > kLastCharacter || IsLead(character) || IsTrail(character)) {
        character = kReplacementCharacter;
    }
    utf8::unchecked::append(character, std::back_inserter(text));
}

std::string Encode(std::u32string_view characters) {
    std::string text;
    for (const char32_t character : characters) {
        Append(text, character);
    }
    return text;
}

bool IsValidUtf8(std::string_view text) {
    return utf8::is_valid(text.begin(), text.end());
}

std::u16string ToUtf16(std::string_view text) {
    // utf8to16 throws on malformed input; the trip through code points has replaced it all by
    // then.
    return utf8::utf8to16(Encode(Decode(text)));
}

std::string FromUtf16(std::u16string_view units) {
    std::string text;
    for (std::size_t i = 0; i < units.size(); ++i) {
        if (IsLead(units[i]) && i + 1 < units.size() && IsTrail(units[i + 1])) {
            // Takes both units of the pair, and the increment skips the trail. A surrogate without
            // its partner goes to Append instead and becomes U+FFFD.
            text += utf8::utf16to8(units.substr(i++, 2));
        } else {
            Append(text, units[i]);
        }
    }
    return text;
}

int Utf16Length(std::string_view text) {
    int length = 0;
    for (std::size_t offset = 0; offset < text.size();) {
        // Counts as ToUtf16 would produce, without building it: a malformed byte is one unit, a
        // character beyond U+FFFF two.
        length += DecodeNext(text, offset) > kLastSingleUnit ? 2 : 1;
    }
    return length;
}

std::string Utf16Substring(std::string_view text, int start, int length) {
    const std::u16string units = ToUtf16(text);
    const std::int64_t size = std::ssize(units);
    const auto first = std::clamp<std::int64_t>(start, 0, size);
    // Added in 64 bits, since start + length may overflow an int. A negative start uses up part of
    // the length: start -2 and length 5 give units 0 to 2. A negative length gives an empty text.
    // A range that cuts a surrogate pair yields U+FFFD at the cut.
    const auto last = std::clamp(std::int64_t{start} + length, first, size);
    return FromUtf16(std::u16string_view(units).substr(first, last - first));
}

std::vector<std::string> Split(std::string_view text, std::string_view separator) {
    std::vector<std::string> pieces;
    // An empty separator would be found at offset 0 forever, so it leaves the text as one piece.
    // Otherwise "a,,b" gives "a", "" and "b", and "a," ends with an empty piece.
    while (!separator.empty()) {
        const std::size_t end = text.find(separator);
        if (end == std::string_view::npos) {
            break;
        }
        pieces.emplace_back(text.substr(0, end));
        text.remove_prefix(end + separator.size());
    }
    pieces.emplace_back(text);
    return pieces;
}

std::vector<std::string> Split(std::string_view text, char separator) {
    return Split(text, std::string_view(&separator, 1));
}

std::string Join(const std::vector<std::string>& pieces, std::string_view separator) {
    std::string text;
    for (const std::string& piece : pieces) {
        // Compares addresses rather than testing whether the result is still empty, so that an
        // empty first piece is still followed by its separator.
        if (&piece != &pieces.front()) {
            text += separator;
        }
        text += piece;
    }
    return text;
}

std::string Replace(std::string_view text, std::string_view from, std::string_view to) {
    // One pass from left to right: what is put in is not searched again, and an empty `from`
    // changes nothing.
    return Join(Split(text, from), to);
}

std::string_view Trim(std::string_view text) {
    constexpr std::string_view kWhiteSpace = " \t\n\v\f\r";
    text.remove_prefix(std::min(text.find_first_not_of(kWhiteSpace), text.size()));
    // For nothing but white space the text is empty by now, and npos + 1 wraps to 0. The result
    // points into the caller's text.
    return text.substr(0, text.find_last_not_of(kWhiteSpace) + 1);
}

bool Contains(std::string_view text, std::string_view part) {
    return text.find(part) != std::string_view::npos;
}

std::string ToLower(std::string_view text) {
    std::string result(text);
    // Bytes of multi-byte characters lie outside the ASCII letters, so UTF-8 stays intact.
    std::ranges::transform(result, result.begin(), LowerCase);
    return result;
}

std::string ToUpper(std::string_view text) {
    std::string result(text);
    std::ranges::transform(result, result.begin(), UpperCase);
    return result;
}

bool EqualsIgnoringCase(std::string_view a, std::string_view b) {
    return std::ranges::equal(a, b, {}, LowerCase, LowerCase);
}

std::string EscapeUrl(std::string_view text) {
    // '+' is among these because it stands for a space once encoded: "a+b c" becomes "a%2bb+c".
    constexpr std::string_view kReserved = R"(!"#$%&'+,/:;<=>?@[\]^`{|})";
    std::string escaped;
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte < ' ' || byte > '~' || kReserved.find(c) != std::string_view::npos) {
            escaped += fmt::format("%{:02x}", byte);
        } else {
            escaped += c == ' ' ? '+' : c;
        }
    }
    return escaped;
}

std::string UnescapeUrl(std::string_view text) {
    std::string plain;
    for (std::size_t i = 0; i < text.size(); ++i) {
        unsigned char byte = 0;
        const char* digits = text.data() + i + 1;
        if (text[i] == '%' && i + 2 < text.size()) {
            // Both digits must be consumed: "%4g" stops after one and gives '?'. A '%' with fewer
            // than two characters after it is kept as it is.
            const bool isHex = std::from_chars(digits, digits + 2, byte, 16).ptr == digits + 2;
            plain += isHex ? static_cast<char>(byte) : '?';
            i += 2;
        } else {
            plain += text[i] == '+' ? ' ' : text[i];
        }
    }
    return plain;
}

std::int32_t Crc32(std::string_view text) {
    constexpr std::uint32_t kPolynomial = 0xedb88320;
    std::uint32_t crc = ~0U;
    for (const char c : text) {
        crc ^= static_cast<unsigned char>(c);
        for (int bit = 0; bit < 8; ++bit) {
            // Works from the lowest bit up, with the polynomial bit-reversed to match; the product
            // is the polynomial or 0, which saves a branch.
            crc = (crc >> 1) ^ ((crc & 1) * kPolynomial);
        }
    }
    // Checksums from 0x80000000 up come out negative. Empty text gives 0.
    return static_cast<std::int32_t>(~crc);
}

} // namespace Vesk::Text
