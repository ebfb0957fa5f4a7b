/*
 * Keeps every listener registered with the shared contact tracker from its construction to its
 * destruction.
 */
#include "platform/physics/ContactListener.h"

#include "platform/physics/simulation/ContactTracker.h"

namespace Vesk {

ContactListener::ContactListener() {
    ContactTracker::Instance().Add(*this);
}

ContactListener::~ContactListener() {
    ContactTracker::Instance().Remove(*this);
}

} // namespace Vesk
