#pragma once

#include "platform/base/ScopedValue.h"
#include "platform/scene/Component.h"
#include "platform/scene/declaration/Fields.h"

#include <bit>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace Vesk {

// An ordered list of things to call, without duplicates, that code and templates fill. It may be
// edited while it runs; what is added then waits for the next time. Entries end with their targets.
class EventList {
public:
    // A one-shot entry leaves the list just before it is called, so it may add itself again.
    enum class Repeat { Always, Once };

    template <typename Target, typename Class>
    void Add(Target& target, void (Class::*method)(), Repeat repeat = Repeat::Always) {
        Insert({.target = &target,
                .key = std::bit_cast<MethodKey>(method),
                .action = [&target, method] { (target.*method)(); },
                .repeat = repeat});
    }
    // Closures cannot be compared, so each counts as new.
    void Add(Component& owner, std::function<void()> action, Repeat repeat = Repeat::Always);
    // A declared method of the object's components. Without an argument it gets the sender's value.
    void AddMessage(SceneObject& target, std::string method, Message argument = {},
                    Repeat repeat = Repeat::Always);

    template <typename Target, typename Class>
    void Remove(const Target& target, void (Class::*method)()) {
        Erase(target, std::bit_cast<MethodKey>(method));
    }
    void Clear() { _entries.clear(); }
    bool HasLiveEntry() const;

    // Does nothing while the list is already running, so a handler may correct the sender's value.
    void Raise(const Message& value = {});

private:
    friend struct FieldCodec<EventList>;

    using MethodKey = std::array<std::byte, sizeof(void (Component::*)())>;

    struct Entry {
        Ref<Object> target;
        MethodKey key{};
        std::function<void()> action{};
        std::string method{};
        Message argument{};
        Repeat repeat = Repeat::Always;
        std::uint64_t serial = 0;

        bool Duplicates(const Entry& other) const;
        void Call(const Message& value) const;
    };

    void Insert(Entry entry);
    void Erase(const Object& target, const MethodKey& key);

    std::vector<std::shared_ptr<const Entry>> _entries; // by rising serial
    std::uint64_t _lastSerial = 0;
    bool _running = false;
};

// A copy inherits the named entries alone: those that code has added are run-time state.
template <>
struct FieldCodec<EventList> {
    static void Read(const DataNode& node, EventList& list, const ReadContext& context);
    static void Copy(const EventList& from, EventList& to, const CloneMap& clones);
};

// Gives a class the static Current(), which names the sender while one of its lists runs.
template <typename Sender>
class EventSender {
public:
    static Sender* Current() { return _current; }

protected:
    void Raise(EventList& list, const Message& value = {}) {
        const ScopedValue current(_current, static_cast<Sender*>(this));
        list.Raise(value);
    }

private:
    inline static Sender* _current = nullptr;
};

} // namespace Vesk
