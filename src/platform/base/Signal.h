#pragma once

#include "platform/base/Object.h"

#include <functional>
#include <memory>
#include <vector>

namespace Vesk {

// An event with ordered listeners. They may connect and disconnect while it is being emitted; one
// that connects then hears the next emission.
template <typename... Args>
class Signal {
public:
    using Listener = std::function<void(Args...)>;

    // Listens for as long as the signal exists.
    void Connect(Listener listener) { Add({}, std::move(listener)); }
    // Listens until the owner disconnects or is destroyed.
    void Connect(const Object& owner, Listener listener) {
        Add(owner.GetHandle(), std::move(listener));
    }

    void Disconnect(const Object& owner) {
        for (const auto& connection : _connections) {
            connection->connected &= connection->owner != owner.GetHandle();
        }
    }

    void Emit(Args... args) const {
        const auto snapshot = _connections;
        for (const auto& connection : snapshot) {
            if (connection->IsLive()) {
                connection->listener(args...);
            }
        }
    }

private:
    struct Connection {
        Handle owner;
        Listener listener;
        bool connected = true;

        bool IsLive() const {
            return connected && (owner == Handle{} || Object::Resolve(owner) != nullptr);
        }
    };

    void Add(Handle owner, Listener listener) {
        // Only when the list would grow, which keeps connecting cheap however many listen.
        if (_connections.size() == _connections.capacity()) {
            std::erase_if(_connections, [](const auto& each) { return !each->IsLive(); });
        }
        _connections.push_back(
            std::make_shared<Connection>(Connection{owner, std::move(listener)}));
    }

    std::vector<std::shared_ptr<Connection>> _connections;
};

} // namespace Vesk
