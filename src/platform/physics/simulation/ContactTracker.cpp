/*
 * Finds which colliders touch and tells the listeners on both sides when a contact begins, lasts
 * or ends. Report keeps the contacts of the last two calls as sorted lists and compares them: one
 * only in the old list has ended, one only in the new list has begun. The search starts from
 * running listeners, so a pair in which neither side listens isn't tested. Listeners run arbitrary
 * code and may destroy colliders, so liveness is checked again just before each one is told.
 */
#include "platform/physics/simulation/ContactTracker.h"

#include "platform/physics/ContactListener.h"
#include "platform/physics/RigidBody.h"
#include "platform/physics/colliders/ColliderIndex.h"
#include "platform/scene/SceneObject.h"

namespace Vesk {

namespace {

// Bodies come to rest a hair away from what they land on.
constexpr float kCollisionGap = 0.02f;

using Event = void (ContactListener::*)(Collider&);

// By phase.
constexpr Event kCollisionEvents[] = {&ContactListener::OnCollisionEnter,
                                      &ContactListener::OnCollisionStay,
                                      &ContactListener::OnCollisionExit};
constexpr Event kTriggerEvents[] = {&ContactListener::OnTriggerEnter,
                                    &ContactListener::OnTriggerStay,
                                    &ContactListener::OnTriggerExit};

// The component behind the listener, if it is there to listen.
Component* RunningComponent(ContactListener& listener) {
    auto* component = dynamic_cast<Component*>(&listener);
    return component != nullptr && component->IsRunning() ? component : nullptr;
}

bool IsScenery(const Collider& collider) {
    return !ColliderIndex::HasMoved(collider) && collider.Owner().Get<RigidBody>() == nullptr;
}

void Tell(Collider& own, Collider& other, Event event) {
    own.Owner().Dispatch<ContactListener>([&](ContactListener& listener) {
        // Checked for each listener, since the one before may have destroyed the other collider or
        // stopped this component.
        if (other.IsAlive() && RunningComponent(listener) != nullptr) {
            (listener.*event)(other);
        }
    });
}

} // namespace

ContactTracker& ContactTracker::Instance() {
    // Never destroyed: listeners may outlast any static.
    static auto* const tracker = new ContactTracker;
    return *tracker;
}

void ContactTracker::Report() {
    // Keeps the last result as the old list and reuses the older buffer for the new one. Listeners
    // must not call Report, as it would swap the lists being walked.
    std::swap(_previous, _current);
    FindContacts();
    const auto has = [](const std::vector<Contact>& contacts, const Contact& contact) {
        return std::ranges::binary_search(contacts, contact.Key(), {}, &Contact::Key);
    };
    // Endings are announced before beginnings and continuations.
    for (const Contact& contact : _previous) {
        if (!has(_current, contact)) {
            Announce(contact, Phase::Exit);
        }
    }
    for (const Contact& contact : _current) {
        Announce(contact, has(_previous, contact) ? Phase::Stay : Phase::Enter);
    }
}

// A collider whose serial has changed since the contact was found no longer counts as the same
// one.
bool ContactTracker::Side::IsUnbroken() const {
    return collider && ColliderIndex::SerialOf(*collider) == serial;
}

void ContactTracker::FindContacts() {
    _current.clear();
    for (ContactListener* listener : _listeners) {
        const Component* component = RunningComponent(*listener);
        if (component != nullptr && (MaskOf(component->Owner().Layer()) & kContactLayers) != 0) {
            component->Owner().Dispatch<Collider>([this](Collider& own) { FindContactsOf(own); });
        }
    }
    // The search in Report needs this order, and so does unique, which drops only neighbours.
    // Duplicates arise when both objects listen or when one object has several listeners.
    std::ranges::sort(_current, {}, &Contact::Key);
    _current.erase(std::ranges::unique(_current, {}, &Contact::Key).begin(), _current.end());
}

void ContactTracker::FindContactsOf(Collider& collider) {
    ColliderIndex& index = ColliderIndex::Instance();
    const Shape* shape = index.ShapeOf(collider);
    if (shape == nullptr) {
        return;
    }
    Bounds reach = shape->WorldBounds();
    // Widened by the largest gap tested below, so that a collider just short of touching is still
    // found.
    reach.extents += kCollisionGap;
    const bool isScenery = IsScenery(collider);
    for (Collider* other : index.Around(reach, kContactLayers)) {
        // Colliders of one object don't touch each other, and neither do two pieces of scenery.
        if (&other->Owner() == &collider.Owner() || (isScenery && IsScenery(*other))) {
            continue;
        }
        const bool isTrigger = collider.IsTrigger() || other->IsTrigger();
        // A trigger gets no allowance for the gap at which bodies come to rest.
        if (shape->Touches(*index.ShapeOf(*other), isTrigger ? 0 : kCollisionGap)) {
            const Side own{&collider, ColliderIndex::SerialOf(collider)};
            const Side others{other, ColliderIndex::SerialOf(*other)};
            // Ordering the sides by serial makes a pair come out the same whichever side found it.
            _current.push_back(own.serial < others.serial ? Contact{own, others, isTrigger}
                                                          : Contact{others, own, isTrigger});
        }
    }
}

void ContactTracker::Announce(const Contact& contact, Phase phase) {
    // A contact with a broken side is dropped silently, without even an exit event.
    if (!contact.older.IsUnbroken() || !contact.younger.IsUnbroken()) {
        return;
    }
    const Event event =
        (contact.isTrigger ? kTriggerEvents : kCollisionEvents)[static_cast<int>(phase)];
    Collider& older = *contact.older.collider;
    Collider& younger = *contact.younger.collider;
    Tell(older, younger, event);
    // The older side's listeners may just have destroyed the younger collider. Tell checks the
    // older one.
    if (younger.IsAlive()) {
        Tell(younger, older, event);
    }
}

} // namespace Vesk
