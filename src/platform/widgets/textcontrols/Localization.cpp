/*
 * Keeps the texts of one language in memory and looks them up by key. The first lookup loads the
 * table, and a change of language replaces it whole before the signal goes out, so listeners
 * already read the new texts.
 */
#include "platform/widgets/textcontrols/Localization.h"

#include "platform/assets/Assets.h"
#include "platform/assets/services/Preferences.h"
#include "platform/base/DataNode.h"

#include <map>
#include <optional>

namespace Vesk::Localization {

namespace {

struct Table {
    std::string language;
    std::map<std::string, std::string, std::less<>> texts;
};

std::optional<Table> current;

Table Load(std::string_view language) {
    Table table{std::string(language), {}};
    const std::string file = "Localization/" + table.language + ".json";
    if (const auto bytes = Assets::ReadFile(file)) {
        for (const auto& [key, text] : DataNode::Parse(*bytes, file).Members()) {
            table.texts[key] = text.AsText();
        }
    }
    return table;
}

const Table& Current() {
    if (!current) {
        const std::string preferred = Preferences::Get("Language");
        current = Load(preferred.empty() ? "Default" : preferred);
    }
    return *current;
}

} // namespace

std::string Get(std::string_view key) {
    const auto found = Current().texts.find(key);
    return found != Current().texts.end() ? found->second : std::string(key);
}

const std::string& Language() {
    return Current().language;
}

void SetLanguage(std::string_view language) {
    // Before the first load any language counts as a change, so the signal then goes out even for
    // the preferred one.
    if (!current || language != current->language) {
        // If loading throws, the assignment never happens: the former table stays and no signal
        // goes out.
        current = Load(language);
        LanguageChanged().Emit();
    }
}

Signal<>& LanguageChanged() {
    static Signal<> signal;
    return signal;
}

} // namespace Vesk::Localization
