#include "platform/assets/requests/Url.h"

#include "platform/assets/AppPaths.h"
#include "platform/assets/files/FileSource.h"
#include "platform/base/Files.h"
#include "platform/base/Text.h"

#include <strings.h>

namespace Vesk::Url {
namespace {

constexpr std::string_view kFileScheme = "file://";

bool HasScheme(std::string_view url, std::string_view scheme) {
    return url.size() >= scheme.size() &&
           strncasecmp(url.data(), scheme.data(), scheme.size()) == 0;
}

bool HasControlCharacter(std::string_view text) {
    return std::ranges::any_of(text, [](unsigned char letter) { return letter < ' '; });
}

// Scripts paste paths into addresses unescaped, so a file of the very name comes first. A plus
// stands for itself in a path, and no file is named with a control character.
std::filesystem::path UnescapedPath(const std::string& path) {
    if (Files::IsFile(path)) {
        return path;
    }
    const std::string plain = Text::UnescapeUrl(Text::Replace(path, "+", "%2B"));
    return HasControlCharacter(plain) ? path : plain;
}

} // namespace

bool IsWeb(std::string_view url) {
    return (HasScheme(url, "http://") || HasScheme(url, "https://")) && !HasControlCharacter(url);
}

std::optional<std::filesystem::path> LocalFile(std::string_view url) {
    if (HasControlCharacter(url)) {
        return std::nullopt;
    }
    if (HasScheme(url, kFileScheme)) {
        return UnescapedPath(std::string(url.substr(kFileScheme.size())));
    }
    const std::string package = "jar:file://" + AppPaths::Package().string() + "!/assets/";
    if (url.starts_with(package) && FileSource::IsSafeName(url.substr(package.size()))) {
        return AppPaths::Package() / url.substr(package.size());
    }
    return std::nullopt;
}

} // namespace Vesk::Url
