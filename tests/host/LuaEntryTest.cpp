#include "host/lua/LuaCall.h"
#include "host/lua/LuaContex.h"
#include "platform/base/AllocationFaults.h"
#include "platform/base/ScriptMemory.h"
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

// Finding a function by a name that Lua has not seen, finding one by a metamethod that makes
// something, and pushing a text that Lua has not seen, all need memory. The stack has grown to its
// working size, as in a host that has run for a while.
class CallsThatNeedMemory : public FailedAllocations {
protected:
    struct Call {
        const char* table;
        const char* name;
        const char* argument;
    };

    static constexpr Call kCalls[] = {
        {"", "aFunctionNotSeenBefore", ""},
        {"made", "method", ""},
        {"", "known", "an argument not seen before"},
    };

    CallsThatNeedMemory() {
        EXPECT_EQ(_context.DoString(R"(
            function known() end
            made = setmetatable({}, {__index = function() local made = {} return known end})
            -- So that the name is in Lua already, and finding it takes no memory.
            methodName = "method"
        )"),
                  ThreadStatus::Ok);
        EXPECT_TRUE(LuaCall::Global("known").Run());
        EXPECT_TRUE(LuaCall::GlobalMethod("made", "method").Run());
    }

    static bool Run(const Call& call) {
        LuaCall lua = *call.table != '\0' ? LuaCall::GlobalMethod(call.table, call.name)
                                          : LuaCall::Global(call.name);
        return lua.Run(std::string(call.argument));
    }

    LuaContex _context;
};

// They fail as the call does, with a warning.
TEST_F(CallsThatNeedMemory, FailInTheirLookUpOrTheirArgumentsWithAWarning) {
    for (const Call& call : kCalls) {
        AllocationFaults::Arm(1, Mode::FromThenOn);
        EXPECT_FALSE(Run(call)) << call.name;
        AllocationFaults::Disarm();
        EXPECT_TRUE(TakeWarning("not enough memory")) << call.name;
        EXPECT_EQ(_context.Lua()->GetTop(), 0);
    }
    EXPECT_TRUE(LuaCall::Global("known").Run(std::string(kCalls[2].argument)));
}

// Within a script's host call, wherever Lua finds no memory, that call is refused, rather than the
// failure being logged while the host call goes on.
TEST_F(CallsThatNeedMemory, RefuseTheScriptsCallFromTheirLookUpOrTheirArguments) {
    for (const Call& call : kCalls) {
        const ScriptMemory::ScriptCall scriptCall;
        AllocationFaults::Arm(1, Mode::FromThenOn);
        EXPECT_THROW(Run(call), ScriptMemoryRefused) << call.name;
        AllocationFaults::Disarm();
        EXPECT_EQ(_context.Lua()->GetTop(), 0);
    }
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
