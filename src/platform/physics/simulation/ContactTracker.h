#pragma once

#include "platform/base/Ref.h"

#include <cstdint>
#include <tuple>
#include <unordered_set>
#include <vector>

namespace Vesk {

class Collider;
class ContactListener;

// Finds what touches what and tells the listeners. It looks only around objects that have one, so
// colliders that nobody listens to cost a step nothing.
class ContactTracker {
public:
    static ContactTracker& Instance();

    void Add(ContactListener& listener) { _listeners.insert(&listener); }
    void Remove(ContactListener& listener) { _listeners.erase(&listener); }

    void Report();

private:
    enum class Phase { Enter, Stay, Exit };

    struct Side {
        Ref<Collider> collider;
        std::uint64_t serial;

        // Whether the collider has been running ever since it was seen in the contact.
        bool IsUnbroken() const;
    };

    struct Contact {
        Side older;
        Side younger;
        bool isTrigger;

        auto Key() const { return std::tuple(older.serial, younger.serial, isTrigger); }
    };

    void FindContacts();
    void FindContactsOf(Collider& collider);
    static void Announce(const Contact& contact, Phase phase);

    std::unordered_set<ContactListener*> _listeners;
    // Both sorted by key.
    std::vector<Contact> _previous;
    std::vector<Contact> _current;
};

} // namespace Vesk
