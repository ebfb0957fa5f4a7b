/*
 * Wraps PCRE2: the constructor compiles the pattern once, and copies of a Regex share that
 * program. The searches all come down to Find, which allocates its own match data for each call
 * and copies what it found into strings. FindAll repeats Find from a moving offset, and Replace
 * stitches its matches together.
 */
#include "platform/base/Regex.h"

#include "platform/base/Error.h"
#include "platform/base/Text.h"

// Must come before the include: pcre2.h maps its generic names to the 8-bit functions by it.
#define PCRE2_CODE_UNIT_WIDTH 8
#include <pcre2.h>

#include <array>

namespace Vesk {

namespace {

// An empty view may hold a null pointer, so it is swapped for a real empty string.
PCRE2_SPTR Units(std::string_view text) {
    return reinterpret_cast<PCRE2_SPTR>(text.empty() ? "" : text.data());
}

std::string Explain(int error) {
    std::array<PCRE2_UCHAR, 256> message{};
    pcre2_get_error_message(error, message.data(), message.size());
    return reinterpret_cast<const char*>(message.data());
}

} // namespace

struct Regex::Program {
    std::unique_ptr<pcre2_code, decltype(&pcre2_code_free)> code{nullptr, pcre2_code_free};
};

Regex::Regex(std::string_view pattern) {
    constexpr auto kOptions =
        PCRE2_UTF | PCRE2_UCP | PCRE2_MATCH_INVALID_UTF | PCRE2_ALT_BSUX | PCRE2_NEVER_BACKSLASH_C;
    int error = 0;
    PCRE2_SIZE place = 0;
    auto program = std::make_shared<Program>();
    program->code.reset(
        pcre2_compile(Units(pattern), pattern.size(), kOptions, &error, &place, nullptr));
    if (!program->code) {
        throw Error(R"(invalid regular expression "{}": {})", pattern, Explain(error));
    }
    // Set only after compiling succeeded, so the searches use it without a check.
    _program = std::move(program);
}

bool Regex::IsMatch(std::string_view text) const {
    return Find(text).has_value();
}

std::optional<Regex::Match> Regex::Find(std::string_view text, std::size_t offset) const {
    const pcre2_code* code = _program->code.get();
    const std::unique_ptr<pcre2_match_data, decltype(&pcre2_match_data_free)> data(
        pcre2_match_data_create_from_pattern(code, nullptr), pcre2_match_data_free);
    const int count = pcre2_match(code, Units(text), text.size(), offset, 0, data.get(), nullptr);
    // An offset past the end of the text counts as no match, not as a failure.
    if (count == PCRE2_ERROR_NOMATCH || count == PCRE2_ERROR_BADOFFSET) {
        return std::nullopt;
    }
    if (count < 0) {
        throw Error("regular expression failed: {}", Explain(count));
    }

    const PCRE2_SIZE* ends = pcre2_get_ovector_pointer(data.get());
    // The vector holds pairs of start and end offsets, pair 0 for the whole match. A group that
    // took no part is unset and becomes an empty string, so later groups keep their places:
    // "(a)|(b)" on "b" gives "" and "b".
    const auto group = [&](std::size_t index) {
        const PCRE2_SIZE start = ends[2 * index];
        return std::string(start == PCRE2_UNSET ? ""
                                                : text.substr(start, ends[2 * index + 1] - start));
    };
    Match match{ends[0], group(0)};
    for (std::size_t index = 1; index < pcre2_get_ovector_count(data.get()); ++index) {
        match.groups.push_back(group(index));
    }
    return match;
}

std::vector<Regex::Match> Regex::FindAll(std::string_view text) const {
    std::vector<Match> matches;
    std::size_t offset = 0;
    while (const std::optional<Match> match = Find(text, offset)) {
        matches.push_back(*match);
        offset = match->offset + match->text.size();
        // An empty match does not move the offset, so the search would find it again for ever.
        // Stepping over one whole character prevents that: "x*" on "ab" matches at 0, 1 and 2,
        // then stops at the end.
        if (match->text.empty()) {
            if (offset == text.size()) {
                break;
            }
            Text::DecodeNext(text, offset);
        }
    }
    return matches;
}

std::string Regex::Replace(std::string_view text, std::string_view replacement) const {
    std::string result;
    std::size_t copied = 0;
    // With "-" replaced by "+", "a-b" adds "a" and "+", leaves copied at 2, and the tail adds "b".
    for (const Match& match : FindAll(text)) {
        result += text.substr(copied, match.offset - copied);
        result += replacement;
        copied = match.offset + match.text.size();
    }
    return result.append(text.substr(copied));
}

} // namespace Vesk
