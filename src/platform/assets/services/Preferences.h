#pragma once

#include <string>
#include <string_view>

// Short texts kept between runs, in the persistent folder. Every change is written at once and by
// rename, so neither an abrupt quit nor a kill loses the store.
namespace Vesk::Preferences {

bool Has(std::string_view key);

// The empty text when the key holds nothing.
std::string Get(std::string_view key);

void Set(std::string_view key, std::string_view value);
void Remove(std::string_view key);

} // namespace Vesk::Preferences
