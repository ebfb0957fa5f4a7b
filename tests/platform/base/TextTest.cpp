/*
 * Checks Text, Regex and Md5Hex on inputs where byte, character and UTF-16 counts differ, and on
 * malformed ones, some of which are repaired and others refused.
 */
#include "platform/base/Text.h"

#include "platform/base/Error.h"
#include "platform/base/Md5.h"
#include "platform/base/Regex.h"

#include <gmock/gmock.h>

namespace Vesk {
namespace {

using testing::ElementsAre;

TEST(Text, CountsUtf16UnitsAndSurvivesInvalidBytes) {
    EXPECT_EQ(Text::Utf16Length("a村😀"), 4);
    EXPECT_EQ(Text::FromUtf16(Text::ToUtf16("a村😀")), "a村😀");
    // The emoji takes two units; the substring cuts it in half, and the lone half becomes U+FFFD.
    EXPECT_EQ(Text::Utf16Substring("a村😀", 1, 2), "村\uFFFD");
    EXPECT_EQ(Text::Utf16Substring("abc", 5, 2), "");
    // Each invalid byte gives a replacement of its own: two for the overlong pair, two for the
    // sequence cut short.
    EXPECT_EQ(Text::Decode("\xc0\x80z\xe6\x9d"), U"\uFFFD\uFFFDz\uFFFD\uFFFD");
}

TEST(Text, ParsesNumbersStrictly) {
    EXPECT_EQ(Text::ParseInt(" +12 "), 12);
    EXPECT_EQ(Text::ParseFloat("-1.5e2"), -150.0f);
    for (const char* bad : {"", "1.5", "12a", "+-1", "0x10", "2147483648"}) {
        EXPECT_EQ(Text::ParseInt(bad), std::nullopt) << bad;
    }
    for (const char* bad : {"1,5", "nan", "inf", "1e99"}) {
        EXPECT_EQ(Text::ParseFloat(bad), std::nullopt) << bad;
    }
}

TEST(Text, FormatsNumbers) {
    EXPECT_EQ(Text::FormatFloat(3), "3");
    EXPECT_EQ(Text::FormatFloat(1 / 3.0f), "0.3333333");
    EXPECT_EQ(Text::FormatFloat(1e7f), "1E+07");
    EXPECT_EQ(Text::FormatGrouped(-0.001, 2), "0.00");
    // Doubled braces stand for single ones around {1:00}, which pads -7 to -07. The half in .125
    // rounds away from zero, and x, not being a number, ignores its format.
    EXPECT_EQ(Text::Format("{{{1:00}}} {0:N2} {2:00}", {"-1234567.125", "-7", "x"}),
              "{-07} -1,234,567.13 x");
    for (const char* bad : {"{1}", "{0", "}", "{}", "{0:Q}"}) {
        EXPECT_THROW(Text::Format(bad, {"1"}), Error) << bad;
    }
}

TEST(Text, SplitsReplacesAndEscapes) {
    EXPECT_THAT(Text::Split(",a,,", ','), ElementsAre("", "a", "", ""));
    EXPECT_EQ(Text::Replace("aXXbXX", "XX", "X"), "aXbX");
    EXPECT_EQ(Text::Replace("ab", "", "X"), "ab");
    EXPECT_EQ(Text::EscapeUrl("a b+村*"), "a+b%2b%e6%9d%91*");
    EXPECT_EQ(Text::UnescapeUrl("a+b%2B%e6%9d%91%zz%4"), "a b+村?%4");
    EXPECT_EQ(Text::UnescapeUrl("%1g%"), "?%");
}

TEST(Text, MatchesPublishedChecksums) {
    EXPECT_EQ(Text::Crc32("123456789"), static_cast<std::int32_t>(0xcbf43926));
    EXPECT_EQ(Md5Hex("abc"), "900150983cd24fb0d6963f7d28e17f72");
}

TEST(Regex, WorksOnCharactersNotBytes) {
    EXPECT_EQ(Regex(R"([\u4e00-\u9fa5])").Replace("a村\xff庄b", "_"), "a_\xff_b");
    // The pattern matches the empty text at the three character boundaries; by bytes there would
    // be seven.
    EXPECT_EQ(Regex("x*").Replace("村庄", "-"), "-村-庄-");
    EXPECT_THAT(Regex("(a)?(.)$").Find("村庄")->groups, ElementsAre("", "庄"));
}

TEST(Regex, RefusesBadPatternsAndRunawaySearches) {
    EXPECT_THROW(Regex("(a"), Error);
    // Nested repeats over 60 letters that end in a mismatch need exponential backtracking, so the
    // search must give up with an Error.
    EXPECT_THROW(Regex("^(a+)+$").IsMatch(std::string(60, 'a') + "b"), Error);
}

} // namespace
} // namespace Vesk
