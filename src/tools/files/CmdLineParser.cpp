#include "tools/files/CmdLineParser.h"

#include "platform/base/Error.h"
#include "platform/base/Text.h"

namespace Vesk {
namespace {

constexpr char kTokenMark = '^';

} // namespace

CmdLineParser::CmdLineParser(std::string_view commandLine) {
    for (const std::string& word : Text::Split(commandLine, ' ')) {
        const std::size_t mark = word.find(kTokenMark);
        if (mark == std::string::npos) {
            continue;
        }
        const std::string token = word.substr(mark + 1);
        const std::size_t colon = token.find(':');
        if (colon == std::string::npos) {
            throw Error(R"(the token "{}" has no ":")", token);
        }
        const std::string key = token.substr(0, colon);
        if (!m_keyValues.emplace(key, token.substr(colon + 1)).second) {
            throw Error(R"(the key "{}" is given twice)", key);
        }
    }
}

std::optional<std::string> CmdLineParser::GetValue(std::string_view key) const {
    const auto found = m_keyValues.find(key);
    return found != m_keyValues.end() ? std::optional(found->second) : std::nullopt;
}

} // namespace Vesk
