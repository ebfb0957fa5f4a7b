#pragma once

#include "platform/base/Error.h"

#include <optional>
#include <string>
#include <string_view>

namespace Vesk {

// A call of a component's declared method that the command line asks for.
struct Operation {
    // A value that the method does not take, or one given to a method that takes none: a mistake
    // in the command line, like a wrong option.
    class WrongValue : public Error {
    public:
        using Error::Error;
    };

    // From "OBJECT:METHOD" or "OBJECT:METHOD=VALUE".
    static std::optional<Operation> Parse(std::string_view text);

    // Throws when there is no such object or method, and WrongValue. Unlike a message, it lets a
    // failure through.
    void Run() const;

    std::string object;
    std::string method;
    // The text after "=", read as the method's parameter when it is called.
    std::optional<std::string> value;
};

} // namespace Vesk
