#pragma once

#include <utility>

namespace Vesk {

// Runs the action on leaving the scope, however the scope is left: by a return, a host error, or
// an error of the scripts' own that no catch clause names.
template <typename Action>
class ScopeExit {
public:
    explicit ScopeExit(Action action) : _action(std::move(action)) {}
    ScopeExit(const ScopeExit&) = delete;
    ~ScopeExit() { _action(); }

private:
    Action _action;
};

} // namespace Vesk
