#pragma once

#include <string>
#include <string_view>

// Short texts kept between runs, in the persistent folder. Every change is in the file at once, so
// neither an abrupt quit nor a kill loses it, and it costs the same however many the store holds.
namespace Vesk::Preferences {

bool Has(std::string_view key);

// The empty text when the key holds nothing.
std::string Get(std::string_view key);

void Set(std::string_view key, std::string_view value);
void Remove(std::string_view key);

// Waits until the disk holds this frame's changes, so that they outlast a power cut as well. The
// program calls it at the end of each frame.
void Sync();

} // namespace Vesk::Preferences
