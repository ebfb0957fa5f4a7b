#pragma once

#include <string>
#include <string_view>

// Shows web pages in the user's browser.
namespace Vesk::Browser {

// Until this is called, as in a headless run, pages are only recorded.
void Enable();

// Takes http and https addresses; warns about any other.
void Open(std::string_view url);

// The last address that Open accepted.
const std::string& LastOpened();

} // namespace Vesk::Browser
