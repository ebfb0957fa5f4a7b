#include "host/lua/LuaCall.h"
#include "host/lua/LuaContex.h"
#include "platform/base/AllocationFaults.h"
#include "platform/core/NativeCore.h"
#include "platform/core/ScriptHeap.h"
#include "support/LogCapture.h"

#include <gmock/gmock.h>
#include <lua.hpp>

// The host reaches Lua through protected calls alone, so that a failed allocation of the scripts'
// heap ends where the host can tell, and a panic is never a way back.
namespace Vesk::Testing {
namespace {

using Mode = AllocationFaults::Mode;

class FailedAllocations : public testing::Test {
protected:
    ~FailedAllocations() override { AllocationFaults::Disarm(); }

    // How many allocations making the thing takes, counted without failing any. Closing a state
    // may allocate too, for the finalisers that it runs, which fail harmlessly.
    template <typename Make, typename Close>
    static std::uint64_t CountAllocations(Make&& make, Close&& close) {
        AllocationFaults::Arm(0, Mode::Once);
        auto made = make();
        const std::uint64_t count = AllocationFaults::Counted();
        AllocationFaults::Disarm();
        close(made);
        return count;
    }
};

TEST(LuaPanic, EndsTheProgramWithLuasMessage) {
    const auto unprotectedError = [] {
        LuaContex context;
        lua_State* state = context.Lua()->GetLuaPtr();
        lua_pushstring(state, "boom");
        lua_error(state);
    };
    EXPECT_DEATH(unprotectedError(), "error: Lua Panic boom");
}

// Each allocation of the core's start-up fails in turn, and from then on: the core is made, or
// none is, and the program goes on.
TEST_F(FailedAllocations, TheCoreStartsOrIsNotMade) {
    const auto start = [] {
        return gcore_new(
            1, 0, [](CoreContext*, int, const char*, void*) {}, 20480, nullptr);
    };
    const std::uint64_t count = CountAllocations(start, gcore_close);
    ASSERT_GT(count, 100U);
    for (std::uint64_t nth = 1; nth <= count; ++nth) {
        AllocationFaults::Arm(nth, Mode::FromThenOn);
        CoreContext* core = start();
        AllocationFaults::Disarm();
        EXPECT_EQ(core, nullptr) << "at allocation " << nth;
        if (core != nullptr) {
            gcore_close(core);
        }
    }
}

TEST_F(FailedAllocations, AContextIsRefusedWhateverAllocationFails) {
    const std::uint64_t count = CountAllocations([] { return std::make_unique<LuaContex>(); },
                                                 [](auto& context) { context.reset(); });
    for (std::uint64_t nth = 1; nth <= count; ++nth) {
        AllocationFaults::Arm(nth, Mode::FromThenOn);
        // A panic, which once became such an error, says so.
        EXPECT_THAT([] { LuaContex context; },
                    testing::ThrowsMessage<Error>(testing::Not(testing::HasSubstr("Panic"))))
            << "at allocation " << nth;
        AllocationFaults::Disarm();
    }
}

// Finding a function by a name that Lua has not seen, and pushing a text it has not seen, need
// memory: they fail as the call does, with a warning.
TEST_F(FailedAllocations, ACallFailsInItsLookUpOrItsArgumentsWithAWarning) {
    LuaContex context;
    ASSERT_EQ(context.DoString("function known() end"), ThreadStatus::Ok);
    // The stack has grown to its working size, as in a host that has run for a while.
    ASSERT_TRUE(LuaCall::Global("known").Run());
    const std::pair<const char*, const char*> calls[] = {
        {"aFunctionNotSeenBefore", ""},
        {"known", "an argument not seen before"},
    };
    for (const auto& [name, argument] : calls) {
        AllocationFaults::Arm(1, Mode::FromThenOn);
        EXPECT_FALSE(LuaCall::Global(name).Run(std::string(argument))) << name;
        AllocationFaults::Disarm();
        EXPECT_TRUE(TakeWarning("not enough memory")) << name;
        EXPECT_EQ(context.Lua()->GetTop(), 0);
    }
    EXPECT_TRUE(LuaCall::Global("known").Run(std::string(calls[1].second)));
}

TEST(LuaEntry, NeverEntersAThreadThatLuaHasEnded) {
    LuaContex context;
    lua_State* thread = lua_newthread(context.Lua()->GetLuaPtr());
    luaL_loadstring(thread, "error('ended')");
    ASSERT_EQ(lua_resume(thread, nullptr, 0), LUA_ERRRUN);
    const LuaState::EntryBody body = [](lua_State*, void*) { return 0; };
    EXPECT_THAT([&] { LuaState::Enter(thread, body, nullptr, 0); },
                testing::ThrowsMessage<Error>(testing::HasSubstr("ended this thread")));
    lua_pop(context.Lua()->GetLuaPtr(), 1);
}

} // namespace
} // namespace Vesk::Testing
