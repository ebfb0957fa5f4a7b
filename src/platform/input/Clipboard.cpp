/*
 * Passes each call to one of two replaceable functions, which at first keep the text in ownText.
 * Connect replaces both, and text kept before is not carried over.
 */
#include "platform/input/Clipboard.h"

namespace Vesk::Clipboard {

namespace {

std::string ownText;
std::function<std::string()> reader = [] { return ownText; };
std::function<void(const std::string&)> writer = [](const std::string& text) { ownText = text; };

} // namespace

std::string Read() {
    return reader();
}

void Write(const std::string& text) {
    writer(text);
}

void Connect(std::function<std::string()> read, std::function<void(const std::string&)> write) {
    reader = std::move(read);
    writer = std::move(write);
}

} // namespace Vesk::Clipboard
