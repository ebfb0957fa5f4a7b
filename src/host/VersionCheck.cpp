/*
 * Deletes downloaded resources when the installed app is newer than the version stored beside
 * them. CheckReplaceGame has both versions turned into single numbers and compared by IsOutdated,
 * which also answers true when the stored one cannot be read. Errors are logged and do not reach
 * the caller.
 */
#include "host/VersionCheck.h"

#include "host/BundleNames.h"
#include "platform/base/Error.h"
#include "platform/base/Files.h"
#include "platform/base/Log.h"
#include "platform/base/Text.h"

namespace Vesk {
namespace {

constexpr std::string_view kVersionFile = "/Version.cfg";

// The version stands between the first two single quotes.
std::string LoadVerFromFile(const std::filesystem::path& file) {
    const std::vector<std::string> pieces = Text::Split(Files::Read(file), '\'');
    // Two quotes give three pieces: v='1.2.3'; splits into v=, 1.2.3 and the semicolon. With one
    // quote there are just two, and the file is refused.
    if (pieces.size() < 3) {
        throw Error("{} holds no quoted version", file.string());
    }
    return pieces[1];
}

// No range check: 1.100.0 is 2.0.0.
std::int64_t GetVersionNumber(std::string_view version) {
    const std::vector<std::string> parts = Text::Split(version, '.');
    std::int64_t number = 0;
    for (const std::string& part : parts) {
        const std::optional<int> value = Text::ParseInt(part);
        if (!value || parts.size() != 3) {
            throw Error("parse version string faied. {}", version);
        }
        // Each part moves the earlier ones up by two decimal places: 1.2.3 goes 1, 102, 10203.
        number = number * 100 + *value;
    }
    return number;
}

bool IsOutdated(const std::filesystem::path& versionFile, std::int64_t installed) {
    try {
        const std::string stored = LoadVerFromFile(versionFile);
        // An equal or newer stored version keeps the resources.
        if (installed <= GetVersionNumber(stored)) {
            return false;
        }
        Log::Info("$replace app entirely appVer:{0}  before:{1}", installed, stored);
    } catch (const Error& error) {
        Log::Error("{}", error.what());
    }
    return true;
}

} // namespace

void CheckReplaceGame(const std::filesystem::path& persistentFolder,
                      std::string_view installedVersion) {
    // Joined as text because kVersionFile starts with a slash: the path operator / would take it
    // as absolute and drop the folder.
    const std::filesystem::path versionFile = persistentFolder.string().append(kVersionFile);
    try {
        // The installed version is parsed out here, beyond the reach of IsOutdated's catch, so a
        // malformed one throws past the deletion and nothing is removed.
        if (!persistentFolder.empty() && std::filesystem::exists(versionFile) &&
            IsOutdated(versionFile, GetVersionNumber(installedVersion))) {
            std::filesystem::remove_all(persistentFolder / BundleNames::ResFolderName);
            // Removed last: if deleting the resources throws, the old version file remains and the
            // next run tries again.
            std::filesystem::remove_all(versionFile);
        }
    } catch (const std::exception& error) {
        Log::Error("{}", error.what());
    }
}

} // namespace Vesk
