#pragma once

namespace Vesk {

class Collider;

// A component inherits this to hear, at each physics step while it is running, what the colliders
// of its own object touch. Both objects of a contact hear of it. It is a trigger contact when
// either collider is a trigger. Disabling or destroying a collider ends its contacts without an
// exit.
class ContactListener {
public:
    ContactListener();
    ContactListener(const ContactListener&) = delete;
    virtual ~ContactListener();

    virtual void OnCollisionEnter(Collider& /*other*/) {}
    virtual void OnCollisionStay(Collider& /*other*/) {}
    virtual void OnCollisionExit(Collider& /*other*/) {}
    virtual void OnTriggerEnter(Collider& /*other*/) {}
    virtual void OnTriggerStay(Collider& /*other*/) {}
    virtual void OnTriggerExit(Collider& /*other*/) {}
};

} // namespace Vesk
