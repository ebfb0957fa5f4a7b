#pragma once

#include "platform/assets/services/preferences/Lines.h"

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Vesk::Preferences {

// The changes made while the file could not be read, to lay over what it holds once it can: the
// last to each key, or its removal.
class Overlay {
public:
    bool IsEmpty() const { return _changes.empty(); }

    void Set(std::string_view key, std::string_view value) {
        _changes.insert_or_assign(std::string(key), std::string(value));
    }

    void Remove(std::string_view key) { _changes.insert_or_assign(std::string(key), std::nullopt); }

    // In the order of their keys.
    std::vector<Lines::Change> Take() {
        std::vector<Lines::Change> changes;
        changes.reserve(_changes.size());
        for (auto& [key, value] : _changes) {
            changes.push_back({.key = key, .value = value.value_or(""), .removes = !value});
        }
        _changes.clear();
        return changes;
    }

private:
    std::map<std::string, std::optional<std::string>, std::less<>> _changes;
};

} // namespace Vesk::Preferences
