#pragma once

#include "platform/scene/Component.h"

#include <functional>
#include <memory>

namespace Vesk {

// A notification with one receiver: setting it replaces the last. It ends with its owner.
template <typename... Args>
class Handler {
public:
    using Action = std::function<void(Args...)>;

    void Set(Component& owner, Action action) {
        _owner = &owner;
        _action = std::make_shared<Action>(std::move(action));
    }
    void Clear() { *this = {}; }

    void operator()(Args... args) const {
        if (Component* owner = _owner.Get()) {
            const auto action = _action; // it may replace itself
            owner->Contain([&] { (*action)(args...); });
        }
    }

private:
    Ref<Component> _owner;
    std::shared_ptr<Action> _action;
};

} // namespace Vesk
