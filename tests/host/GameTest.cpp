/*
 * Boots the real host on a small start script and checks, mostly through the captured log, how it
 * starts, passes messages on and quits. Each test hands its script to Boot, which also runs the
 * first frame; anything the host must find at start-up has to be written before that.
 */
#include "host/Game.h"

#include "platform/assets/AppPaths.h"
#include "platform/base/Files.h"
#include "platform/scene/SceneGraph.h"
#include "support/AppTest.h"
#include "support/LogCapture.h"

namespace Vesk::Testing {
namespace {

bool TakeInfo(std::string_view text) {
    return TakeLog(Log::Level::Info, text);
}

class HostTest : public AppTest {
protected:
    void Boot(std::string_view startScript) {
        files.Write("Resources/Scripts/Tovin/PreStart.lua",
                    "tabDisplaySettings = {} " + std::string(startScript));
        options.populate = Game::AddToLevel;
        Step();
    }
};

// OnConfirmQuit returns true, which holds the first request back, and sets asked. A later Update
// then calls Quit itself, which Run carries through.
TEST_F(HostTest, AQuitIsCancelledThenConfirmedAndTearsDown) {
    Boot(R"(function prestart(game)
                function game:OnConfirmQuit() asked = true return true end
                function game:Update(seconds)
                    if asked then print("quit at", seconds) self:Quit() end
                end
            end)");
    Start().RequestQuit();
    Step();
    EXPECT_FALSE(Start().HasQuit());
    EXPECT_EQ(Start().Run(), 0);
    EXPECT_TRUE(TakeInfo("quit at,0.06"));
    EXPECT_TRUE(TakeInfo("Game destroyed"));
    EXPECT_EQ(Game::LuaApi(), nullptr);
    EXPECT_EQ(Game::Instance(), nullptr);
}

// With no OnConfirmQuit to hold it back, the quit goes through at the first request, with a
// warning.
TEST_F(HostTest, ScriptsThatLackEverythingBootAndQuitWithoutTearDown) {
    Boot("\n\nerror('typo')");
    EXPECT_TRUE(TakeError("lua dofile failed.Tovin/PreStart.lua:3: typo"));
    EXPECT_TRUE(TakeWarning("maybe not found 'prestart' functionattempt to call a nil value"));
    Start().RequestQuit();
    Step();
    EXPECT_TRUE(Start().HasQuit());
    EXPECT_TRUE(TakeWarning("OnConfirmQuit"));
    EXPECT_FALSE(TakeInfo("Game destroyed"));
}

TEST_F(HostTest, AStoredZipBundleWinsAndDofileStaysInsideIt) {
    Files::Write(
        AppPaths::Persistent() / "Resources/Scripts",
        MakeZip({{"Tovin/PreStart.lua",
                  "tabDisplaySettings = {} "
                  "function prestart() print(dofile('Two.lua'), pcall(dofile, '../x')) end"},
                 {"Two.lua", "return 2"}}));
    Boot("error('the packaged script')");
    EXPECT_TRUE(TakeInfo("2,False,"));
}

TEST_F(HostTest, MessagesReachTheScriptsOfTheOneHost) {
    Boot(R"(function prestart() print("started") end
            function OnSdkMessage(text) print("sdk", text) end
            function Game:OnServerClose() print("closed", self == Game) end)");
    const Ref<Game> second = &SceneObject::Create("Second").Add<Game>();
    Step();
    // The second host is gone after one frame, which empties the reference.
    EXPECT_FALSE(second);
    EXPECT_TRUE(TakeInfo("started"));
    // Taking a line removes it, so this second look proves that prestart ran only once.
    EXPECT_FALSE(TakeInfo("started"));

    SceneGraph::Find("Game")->Send("NotifySdkMsg", std::string("paid"));
    SceneGraph::Find("Game")->Send("OnServerClose");
    EXPECT_TRUE(TakeInfo("sdk,paid"));
    EXPECT_TRUE(TakeInfo("closed,True"));
}

} // namespace
} // namespace Vesk::Testing
