#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Vesk {

// A Perl-style regular expression over UTF-8 characters; "\uXXXX" names one. A bad pattern throws
// an Error, and so does a search that backtracks without end. Invalid bytes match nothing.
class Regex {
public:
    struct Match {
        std::size_t offset = 0; // in bytes
        std::string text;
        std::vector<std::string> groups; // the first bracketed group first
    };

    explicit Regex(std::string_view pattern);

    bool IsMatch(std::string_view text) const;
    // The first match at or after the byte offset.
    std::optional<Match> Find(std::string_view text, std::size_t offset = 0) const;
    std::vector<Match> FindAll(std::string_view text) const;
    // The replacement is taken literally.
    std::string Replace(std::string_view text, std::string_view replacement) const;

private:
    struct Program;

    std::shared_ptr<const Program> _program;
};

} // namespace Vesk
