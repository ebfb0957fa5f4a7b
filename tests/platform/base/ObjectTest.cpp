#include "platform/base/Object.h"

#include <gmock/gmock.h>

namespace Vesk {
namespace {

struct Listener {
    virtual ~Listener() = default;
};

struct Base : Object {};

// What Base's destructor saw of the object that it was destroying.
struct Seen {
    bool asDerived = true;
    bool asBase = false;
    bool asListener = true;
};

struct Derived : Base, Listener {};

struct Watched : Base {
    explicit Watched(Seen& seen) : _seen(seen) {}
    ~Watched() override;
    Seen& _seen;
};

struct Last : Watched, Listener {
    using Watched::Watched;
};

Watched::~Watched() {
    // By now the object is a Watched, whatever it was built as.
    _seen.asDerived = Cast<Last>(this) != nullptr;
    _seen.asBase = Cast<Base>(this) == this;
    _seen.asListener = Cast<Listener>(this) != nullptr;
}

TEST(Object, CastFindsTheClassesThatAnObjectIsAndNoOthers) {
    Derived derived;
    Base base;
    Object* const objects[] = {&derived, &base};
    // Asked twice, so that the second answer comes from what the first one learnt.
    for (int turn = 0; turn < 2; ++turn) {
        EXPECT_EQ(Cast<Derived>(objects[0]), &derived);
        EXPECT_EQ(Cast<Base>(objects[0]), &derived);
        EXPECT_EQ(Cast<Listener>(objects[0]), static_cast<Listener*>(&derived));
        EXPECT_EQ(Cast<Base>(objects[1]), &base);
        EXPECT_EQ(Cast<Derived>(objects[1]), nullptr);
        EXPECT_EQ(Cast<Listener>(objects[1]), nullptr);
        EXPECT_EQ(Cast<Base>(nullptr), nullptr);
    }
}

TEST(Object, CastFollowsTheClassThatAnObjectHasWhileItIsDestroyed) {
    Seen seen;
    {
        Last last(seen);
        ASSERT_EQ(Cast<Last>(static_cast<Object*>(&last)), &last);
    }
    EXPECT_FALSE(seen.asDerived);
    EXPECT_TRUE(seen.asBase);
    EXPECT_FALSE(seen.asListener);
}

} // namespace
} // namespace Vesk
