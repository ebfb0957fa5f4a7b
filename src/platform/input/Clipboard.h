#pragma once

#include <functional>
#include <string>

// Text for cut and paste. It stays inside the program until the window connects the system's.
namespace Vesk::Clipboard {

std::string Read();
void Write(const std::string& text);

void Connect(std::function<std::string()> read, std::function<void(const std::string&)> write);

} // namespace Vesk::Clipboard
