#include "platform/assets/services/Preferences.h"

#include "platform/assets/AppPaths.h"
#include "platform/base/Error.h"
#include "platform/base/Files.h"
#include "platform/base/Log.h"

#include <iomanip>
#include <sstream>

namespace Vesk::Preferences {
namespace {

using Values = std::map<std::string, std::string, std::less<>>;

// The file holds a line of `"key" "value"` for each. Unlike JSON, that carries any bytes.
class Store {
public:
    explicit Store(std::filesystem::path folder) : _folder(std::move(folder)) {
        Files::RemoveDrafts(File());
        try {
            if (Files::IsFile(File())) {
                Parse(Files::Read(File()));
            }
        } catch (const Error& error) {
            Log::Warning("{}", error.what());
        }
    }

    const std::filesystem::path& Folder() const { return _folder; }

    // False from a failed write until the next good one.
    bool IsSaved() const { return _saved; }

    void Save() {
        std::ostringstream text;
        for (const auto& [key, value] : values) {
            text << std::quoted(key) << ' ' << std::quoted(value) << '\n';
        }
        try {
            Files::Write(File(), text.str());
            _saved = true;
        } catch (const Error& error) {
            _saved = false;
            Log::Warning("{}", error.what());
        }
    }

    Values values;

private:
    std::filesystem::path File() const { return _folder / "Preferences.txt"; }

    void Parse(const std::string& content) {
        std::istringstream text(content);
        while (!(text >> std::ws).eof()) {
            std::string key;
            std::string value;
            if (text.peek() != '"' || !(text >> std::quoted(key) >> std::quoted(value))) {
                throw Error("{}: damaged after {} entries", File().string(), values.size());
            }
            values[key] = value;
        }
    }

    std::filesystem::path _folder;
    bool _saved = true;
};

Store& CurrentStore() {
    static std::optional<Store> store;
    if (!store || store->Folder() != AppPaths::Persistent()) {
        store.emplace(AppPaths::Persistent());
    }
    return *store;
}

} // namespace

bool Has(std::string_view key) {
    return CurrentStore().values.contains(key);
}

std::string Get(std::string_view key) {
    const Values& values = CurrentStore().values;
    const auto found = values.find(key);
    return found == values.end() ? std::string() : found->second;
}

void Set(std::string_view key, std::string_view value) {
    if (Has(key) && Get(key) == value && CurrentStore().IsSaved()) {
        return;
    }
    CurrentStore().values[std::string(key)] = value;
    CurrentStore().Save();
}

void Remove(std::string_view key) {
    if (CurrentStore().values.erase(std::string(key)) > 0 || !CurrentStore().IsSaved()) {
        CurrentStore().Save();
    }
}

} // namespace Vesk::Preferences
