#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace Vesk {

// The "^key:value" tokens of a command line. Other text is ignored.
class CmdLineParser {
public:
    // Throws for a token without a colon, and for a key that is given twice.
    explicit CmdLineParser(std::string_view commandLine);

    std::optional<std::string> GetValue(std::string_view key) const;

private:
    std::map<std::string, std::string, std::less<>> m_keyValues;
};

} // namespace Vesk
