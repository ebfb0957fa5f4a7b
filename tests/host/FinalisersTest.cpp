#include "host/lua/Finalisers.h"
#include "host/lua/LuaContex.h"
#include "platform/base/ScriptErrors.h"
#include "support/LogCapture.h"

#include <gtest/gtest.h>

#include <memory>

namespace Vesk::Testing {
namespace {

// Fewer than the list holds at first: kept all, none given back to the collector.
constexpr int kFew = 10;
// More than it holds: the rest are given back, and finished at a later collection.
constexpr int kMany = 100;

std::string Litter(int count) {
    return fmt::format("for i = 1, {} do setmetatable({{}}, {{__gc = function() warn('finished') "
                       "end}}) end collectgarbage()",
                       count);
}

// As if a script's host call made the garbage and collected it.
void CollectInsideACall(ILuaState& lua, int count) {
    const ScriptErrors::CalledScope called;
    ASSERT_EQ(lua.L_DoString(Litter(count)), ThreadStatus::Ok) << lua.ToText(-1);
}

std::size_t Finished() {
    return TakeProblems().size();
}

TEST(Finalisers, ThoseKeptInsideACallRunOnceWhenThePendingOnesRun) {
    LuaContex context;
    ILuaState& lua = *context.Lua();
    CollectInsideACall(lua, kMany);
    EXPECT_EQ(Finished(), 0);
    Finalisers::RunPending(lua.GetLuaPtr());
    Finalisers::RunPending(lua.GetLuaPtr());
    const std::size_t kept = Finished();
    EXPECT_GT(kept, 0);
    EXPECT_LT(kept, kMany);
    ASSERT_EQ(lua.L_DoString("collectgarbage()"), ThreadStatus::Ok);
    EXPECT_EQ(kept + Finished(), kMany);
}

TEST(Finalisers, ThoseKeptWhenTheStateClosesNeverRun) {
    auto context = std::make_unique<LuaContex>();
    CollectInsideACall(*context->Lua(), kFew);
    context.reset();
    EXPECT_EQ(Finished(), 0);
}

} // namespace
} // namespace Vesk::Testing
