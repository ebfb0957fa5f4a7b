/*
 * Runs short scripts against the host and checks what crosses the bridge in each direction: values
 * read and pushed, objects with their callbacks, errors, and the stack left behind. The fixture
 * makes a fresh context for each of its tests, and Evaluate turns a Lua expression into a C++
 * value. The two bells are host classes that exist for these tests, one that works and one whose
 * creation fails. The last two tests need no context, since they check plain decoding of bytes.
 */
#include "host/binding/LuaBase.h"
#include "host/binding/LuaBinding.h"
#include "host/helpers/UInt128.h"
#include "host/lua/LuaContex.h"
#include "host/lua/LuaRef.h"
#include "platform/base/ScriptErrors.h"
#include "platform/core/ScriptHeap.h"
#include "platform/math/Curve.h"
#include "support/LogCapture.h"

#include <gmock/gmock.h>

namespace Vesk::Testing {
namespace {

using namespace std::string_literals;

// Matches a callable, not a value, so the code that should fail has to be wrapped in a lambda.
auto FailsWith(const std::string& text) {
    return testing::ThrowsMessage<Error>(testing::HasSubstr(text));
}

class TestBell : public LuaBase {
public:
    static void Bind(LuaBinding<TestBell>& bind) {
        // The callback is taken out of its field before it runs, so a handler that assigns onRing
        // again sets up the next ring without replacing the function being called.
        bind.Method("Ring",
                    [](TestBell& self, int times) { self.onRing.Take().Call(self, times); });
        bind.Callback("onRing", &TestBell::onRing);
    }

    LuaCallback onRing;
};

class TestBrokenBell : public TestBell {
    // Makes Create fail after the object has been constructed, while it is being tied to Lua.
    void ExtraRefLua() override { throw Error("cracked"); }
};

VESK_LUA_CLASS(TestBell, LuaBase);
VESK_LUA_CLASS(TestBrokenBell, TestBell);

class LuaBridge : public testing::Test {
protected:
    ~LuaBridge() override {
        // The stack is checked first, so that a test which leaves a value behind is caught. The
        // objects go next, while the context still exists: members are destroyed only after this
        // body.
        EXPECT_EQ(lua.GetTop(), 0);
        LuaBase::DestroyAll();
        Object::FreeRetired();
    }

    template <typename T>
    T Evaluate(const std::string& expression) {
        const LuaStackGuard guard(lua);
        EXPECT_EQ(lua.L_DoString("return " + expression), ThreadStatus::Ok) << lua.ToText(-1);
        // The result lies just above the height that the guard noted. It is converted before the
        // guard restores the stack, and an empty expression leaves nothing at that index.
        return lua.To<T>(guard.Top() + 1);
    }

    LuaContex context;
    // Initialised from the context, so it has to be declared after it.
    ILuaState& lua = *context.Lua();
};

TEST_F(LuaBridge, ReadersAreForgiving) {
    EXPECT_EQ(Evaluate<int>("2.5"), 0);
    EXPECT_EQ(Evaluate<int>("'12'"), 12);
    // Only the low 32 bits are kept: 2^32 + 1 gives 1.
    EXPECT_EQ(Evaluate<int>("(1 << 32) + 1"), 1);
    // The text ends at its first zero byte.
    EXPECT_EQ(Evaluate<std::string>("'a\\0b'"), "a");
    EXPECT_EQ(Evaluate<std::optional<float>>("'12'"), std::nullopt);
    EXPECT_EQ(Evaluate<Color>("{r = 1}").a, 0);
    EXPECT_THROW(Evaluate<Vector3>("7"), LuaError);
    EXPECT_THROW(Evaluate<Vector3>(""), LuaError);
    // The length comes from a metamethod and can claim a billion keys, so it has to be refused
    // before they are read.
    EXPECT_THAT([&] { Evaluate<Curve>("setmetatable({}, {__len = function() return 1e9 end})"); },
                FailsWith("too long"));
    EXPECT_THAT([] { LuaAPI::NewState(LuaState::Instance()->GetLuaPtr()); },
                FailsWith("now only support on instance"));
}

TEST_F(LuaBridge, ACurveSurvivesTheRoundTrip) {
    // The empty key counts as time 0 and comes out before the key at time 1, which is why the
    // tangent 3 is found in curve[2].
    lua.Push(Evaluate<Curve>("{{time = 1, value = 2, inTangent = 3, outTangent = 4}, {}}"));
    lua.SetGlobal("curve");
    EXPECT_EQ(Evaluate<std::string>("#curve .. ' ' .. curve[2].inTangent"), "2 3.0");
}

TEST_F(LuaBridge, APlainObjectLivesAndDiesWithoutLeavingReferences) {
    TestBell& bell = LuaBase::Create<TestBell>();
    lua.Push(bell);
    lua.SetGlobal("bell");
    // The first ring replaces its own handler, and the second reaches the replacement although its
    // self is nil, so heard becomes 2. Assigning print last leaves the bell holding a Lua
    // function, which UnrefLua then has to give back.
    context.DoString(R"(bell.onRing = function(self) self.onRing = function(_, n) heard = n end end
                        bell:Ring(1)
                        bell.Ring(nil, 2)
                        bell.onRing = print)");
    EXPECT_EQ(Evaluate<int>("heard"), 2);
    EXPECT_EQ(Evaluate<LuaBase*>("bell"), &bell);
    EXPECT_EQ(Evaluate<LuaBase*>("{}"), nullptr);

    bell.UnrefLua();
    EXPECT_EQ(lua.GetRegistryCount(), 0);
    EXPECT_EQ(Evaluate<LuaBase*>("bell"), nullptr);
    EXPECT_THAT(Evaluate<std::string>("bell.typeinfo"), testing::EndsWith("TestBell"));
    EXPECT_THAT([&] { lua.Push(bell); }, FailsWith("LuaBase PushThis Failed object type"));

    bell.Destroy();
    // The call to Ring is reached only because typeinfo is already false or nil.
    EXPECT_FALSE(Evaluate<bool>("bell.typeinfo or bell:Ring()"));
    EXPECT_TRUE(TakeWarning("missing or has been destroyed"));
}

// Past the budget a script gets Lua's own error, while the host may still release what it holds.
TEST_F(LuaBridge, AStateOutOfBudgetRefusesScriptsButNotReleases) {
    lua.NewTable();
    LuaRef first(lua, -1);
    lua.Pop(1);
    const std::size_t budget = ScriptHeap::Budget();
    // With the budget at what is in use, a script that has to grow the heap fails.
    ScriptHeap::SetBudget(ScriptHeap::Used());
    EXPECT_NO_THROW(first.Release());
    EXPECT_EQ(lua.L_DoString("local t = {} for i = 1, 1e6 do t[i] = i end"), ThreadStatus::ErrMem);
    EXPECT_EQ(lua.ToText(-1), "not enough memory");
    lua.Pop(1);
    // The budget is shared by the whole program, so it is put back before anything else needs
    // memory.
    ScriptHeap::SetBudget(budget);
    EXPECT_EQ(Evaluate<int>("#string.rep('x', 1e6)"), 1'000'000);
}

// Contains an action that fails with a host error after pushing a value, and gives the height of
// its frame before and after.
int ContainAFailure(ILuaState& lua) {
    const int before = lua.GetTop();
    auto fails = [&lua] {
        try {
            // Unwinding destroys the guard before the handler runs, so the pushed integer is gone
            // by then.
            const LuaStackGuard guard(lua);
            lua.PushInteger(1);
            throw Error("failed");
        } catch (const Error&) {
        }
    };
    const std::optional<std::string> stopped = ScriptErrors::Stop(fails);
    EXPECT_EQ(stopped, std::nullopt);
    return lua.Push(before, lua.GetTop());
}

TEST_F(LuaBridge, AContainedActionLeavesItsCallersFrameAsItWas) {
    static const HostFunction contain(ContainAFailure);
    lua.PushHostFunction(contain);
    lua.SetGlobal("contain");
    EXPECT_EQ(Evaluate<std::string>("table.concat({contain()}, ' ')"), "0 0");
    // The six arguments are the frame's own content, so its height is 6 before and after.
    EXPECT_EQ(Evaluate<std::string>("table.concat({contain(1, 2, 3, 4, 5, 6)}, ' ')"), "6 6");
}

TEST_F(LuaBridge, AFailingBinderClosesItsRegistration) {
    EXPECT_THAT([] { LuaBase::Create<TestBrokenBell>(); }, FailsWith("cracked"));
    // Could not open if the failed creation had left its registration open, as the next refusal
    // shows.
    const TableRegistration open(context);
    EXPECT_THAT([&] { context.BegTableFunction(this); }, FailsWith("unfinish BegTableFunction"));
    EXPECT_THAT([&] { context.EndTableFunction(this); }, FailsWith("Not End The Same  !!!"));
}

TEST(SerializeLoad, ReadsRecordsAndDistrustsEveryLength) {
    // A key and a value, each after its length in four bytes, low byte first. The suffix s keeps
    // the zero bytes in the string.
    const std::string record = "\1\0\0\0a\2\0\0\0hi"s;
    EXPECT_EQ(LuaContex::SerializeLoad("\1\0\0\0"s + record).at("a"), "hi");
    // The count or a length is cut short or exceeds the data, or the same key comes twice.
    for (const std::string& damaged :
         {"\1\0"s, "\xff\xff\xff\xff"s + record, "\2\0\0\0"s + record + record,
          "\1\0\0\0\xff\xff\xff\x7f"s + record, "\1\0\0\0\0\0\0\0\xfe\xff\xff\xff"s}) {
        EXPECT_THROW(LuaContex::SerializeLoad(damaged), Error);
    }
}

TEST(UInt128, KeepsTheOrderOfItsBytesAndComparesHighFirst) {
    const std::array<std::uint8_t, 16> bytes = {1, 2, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0xff};
    const UInt128 value = UInt128::Parse(bytes);
    EXPECT_EQ(value.high, 0x0201);
    EXPECT_EQ(value.ToHexString(), "010200000000000000000000000000ff");
    // The low half of value is the larger one, so this holds only if the high halves are compared
    // first.
    EXPECT_LT(value, (UInt128{0x0202, 0}));
}

} // namespace
} // namespace Vesk::Testing
