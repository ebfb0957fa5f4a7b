#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// Text is UTF-8 everywhere. Invalid bytes decode as U+FFFD, and nothing depends on the locale.
namespace Vesk::Text {

inline constexpr char32_t kReplacementCharacter = 0xfffd;

// The character at `offset`, which must be inside the text and is moved past it.
char32_t DecodeNext(std::string_view text, std::size_t& offset);
std::u32string Decode(std::string_view text);
void Append(std::string& text, char32_t character);
std::string Encode(std::u32string_view characters);
bool IsValidUtf8(std::string_view text);

// Lengths and indices that scripts see count UTF-16 units.
std::u16string ToUtf16(std::string_view text);
std::string FromUtf16(std::u16string_view units);
int Utf16Length(std::string_view text);
// As much of the range as lies inside the text.
std::string Utf16Substring(std::string_view text, int start, int length);

// The whole text must be the number, but for a sign and white space around it.
std::optional<int> ParseInt(std::string_view text);
std::optional<std::int64_t> ParseInt64(std::string_view text);
// Finite numbers only.
std::optional<float> ParseFloat(std::string_view text);
std::optional<double> ParseDouble(std::string_view text);

// Seven significant digits and no ".0": "1", "0.3333333", "1E+07".
std::string FormatFloat(float value);
// The same with fifteen.
std::string FormatDouble(double value);
// The format "N2" for two decimals: "1,234.50". Halves round away from zero.
std::string FormatGrouped(double value, int decimals);
// The format "00" for two digits: "07", "-07".
std::string FormatPadded(std::int64_t value, int digits);
// Fills "{0}", "{1:00}" and "{2:N2}"; "{{" and "}}" are braces. Throws on a malformed pattern.
std::string Format(std::string_view pattern, const std::vector<std::string>& arguments);

// Keeps empty pieces, so there is always at least one.
std::vector<std::string> Split(std::string_view text, std::string_view separator);
std::vector<std::string> Split(std::string_view text, char separator);
std::string Join(const std::vector<std::string>& pieces, std::string_view separator);
std::string Replace(std::string_view text, std::string_view from, std::string_view to);
std::string_view Trim(std::string_view text);
bool Contains(std::string_view text, std::string_view part);

// These know the case of ASCII letters only.
std::string ToLower(std::string_view text);
std::string ToUpper(std::string_view text);
bool EqualsIgnoringCase(std::string_view a, std::string_view b);

// Form encoding: a space is '+', and reserved and non-ASCII bytes are "%xx". A '%' that two
// characters follow but no hexadecimal pair is read as '?'.
std::string EscapeUrl(std::string_view text);
std::string UnescapeUrl(std::string_view text);

std::int32_t Crc32(std::string_view text);

} // namespace Vesk::Text
