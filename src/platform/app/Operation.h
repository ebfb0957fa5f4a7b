#pragma once

#include "platform/scene/Message.h"

#include <optional>
#include <string>
#include <string_view>

namespace Vesk {

// A call of a component's declared method that the command line asks for.
struct Operation {
    // From "OBJECT:METHOD" or "OBJECT:METHOD=VALUE". The value is a whole number, or else a text.
    static std::optional<Operation> Parse(std::string_view text);

    // Throws when there is no such object or method. Unlike a message, it lets a failure through.
    void Run() const;

    std::string object;
    std::string method;
    Message argument;
};

} // namespace Vesk
