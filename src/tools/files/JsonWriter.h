#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace Vesk {

// Writes compact JSON as it is told to, so keys keep their order and may repeat.
class JsonWriter {
public:
    // `fill` writes the content.
    template <typename Fill>
    void Record(Fill&& fill) {
        Open('{');
        fill();
        Close('}');
    }
    template <typename Fill>
    void List(Fill&& fill) {
        Open('[');
        fill();
        Close(']');
    }

    JsonWriter& Key(std::string_view key);
    void Write(int number);
    // At most 15 digits, and never in the form of an integer.
    void Write(double number);
    void Write(const std::optional<std::string>& text);

    const std::string& Result() const { return _text; }

private:
    void Open(char bracket);
    void Close(char bracket);
    void Append(std::string_view item);

    std::string _text;
    bool _needsComma = false;
};

} // namespace Vesk
