#pragma once

#include <fmt/core.h>

#include <stdexcept>
#include <utility>

namespace Vesk {

// A broken rule or bad outside input. It ends the running hook, routine or script call, no more.
class Error : public std::runtime_error {
public:
    template <typename... Args>
    explicit Error(fmt::format_string<Args...> format, Args&&... args)
        : std::runtime_error(fmt::format(format, std::forward<Args>(args)...)) {}
};

} // namespace Vesk
