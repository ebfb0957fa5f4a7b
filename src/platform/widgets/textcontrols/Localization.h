#pragma once

#include "platform/base/Signal.h"

#include <string>
#include <string_view>

// Texts by key, from the built-in file "Localization/LANGUAGE.json".
namespace Vesk::Localization {

// The key itself when the language has no text for it.
std::string Get(std::string_view key);

// The preference "Language" at first, or else "Default".
const std::string& Language();
// Throws for a damaged file; a missing one has no texts.
void SetLanguage(std::string_view language);
Signal<>& LanguageChanged();

} // namespace Vesk::Localization
