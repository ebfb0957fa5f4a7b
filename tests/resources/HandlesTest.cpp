/*
 * Checks how long the texture handles given to scripts live and what they refuse. Downloads are
 * cached by address, while each load from a file gives a new handle. The tests drop references
 * from Lua, force a collection and then look at which handles or textures are left. Others cover a
 * picture too large to load, Lua values that carry no object, and the defaults of a render target.
 */
#include "camera/handles/LuaRenderTexture.h"
#include "camera/handles/LuaTexture2D.h"
#include "platform/render/textures/RenderTexture.h"
#include "resources/ResManager.h"
#include "resources/ResourcesTest.h"
#include "support/LoopbackServer.h"

namespace Vesk::Testing {
namespace {

using HandlesTest = ResourcesTest;

TEST_F(HandlesTest, DownloadsOfOneAddressShareAHandleUntilItIsReleased) {
    const LoopbackServer server({{"/a.png", LoopbackServer::Ok(Image(4, 2).EncodePng())},
                                 {"/junk.png", LoopbackServer::Ok("junk")}});
    Boot();
    RunScript(fmt::format("site = '{}'", server.Url("/")));
    // The callback counts a report even when the texture is nil, so waiting for four reports also
    // covers the two downloads that fail. The parentheses in Cached cut the call down to its first
    // result.
    RunScript(R"(got, reports = {}, 0
                 function Download(slot, name)
                     ResManager:_WWWLoadTexture2D(site .. name, function(texture)
                         got[slot], reports = texture, reports + 1
                     end)
                 end
                 function Cached(name) return (ResManager:_GetCachedTexture2D(site .. name)) end
                 for slot, name in ipairs({"a.png", "a.png", "junk.png", "missing.png"}) do
                     Download(slot, name)
                 end)");
    EXPECT_TRUE(Holds("Cached('a.png') == nil"));
    StepUntil([] { return Holds("reports == 4"); });
    EXPECT_TRUE(Holds("got[1].width == 4 and got[2] == got[1] and Cached('a.png') == got[1]"));
    EXPECT_TRUE(Holds("not (got[3] or got[4] or Cached('junk.png'))"));

    // No step runs before the next check, so a download of a cached address has to report within
    // the call itself. Releasing an address that was never cached must leave a.png alone.
    RunScript("Download(5, 'a.png') ResManager:ReleaseCachedTexture2D(site .. 'other.png')");
    EXPECT_TRUE(Holds("got[5] == got[1] and Cached('a.png')"));
    // A weak pointer watches the texture without keeping it alive.
    const std::weak_ptr<Texture2D> texture =
        ResManager::GetCachedTexture2D(server.Url("/a.png"))->GetTexture();
    // With got emptied, the cache alone holds the handle, and it must outlast the collection.
    RunScript("got = {} Game:SharpMemoryCollect() got[1] = Cached('a.png')");
    // Now the roles are swapped: the cache is emptied, and the script's reference has to keep the
    // texture usable.
    RunScript("ResManager:ReleaseCachedTexture2D() Game:SharpMemoryCollect()");
    Step();
    EXPECT_TRUE(Holds("Cached('a.png') == nil and got[1].width == 4"));

    RunScript("got = {} Game:SharpMemoryCollect()");
    Step();
    EXPECT_TRUE(texture.expired());
}

TEST_F(HandlesTest, EachLoadOfATextureGivesANewHandle) {
    files.Write("BuiltIn/Face.png", Image(4, 2).EncodePng());
    Boot();
    RunScript("a, b = ResManager:LoadTexture2D('Face'), ResManager:LoadTexture2D('Face')");
    EXPECT_TRUE(Holds("a ~= b and b.width == 4 and not ResManager:LoadTexture2D('Nose')"));
    EXPECT_TRUE(TakeWarning("not found texture at path Nose"));
}

// The header claims the largest picture, ahead of the data of a tiny one: decoding it would find it
// damaged.
TEST_F(HandlesTest, APictureThatTheBudgetCannotTakeIsRefusedByItsHeaderBeforeItIsDecoded) {
    std::string picture = Image(2, 2).EncodePng();
    // A PNG starts with 8 bytes of signature, then the length and type of its first chunk, 4 bytes
    // each, so the width begins at byte 16 and the height at 20.
    constexpr std::size_t kSidesOffset = 16;
    // Sides are stored with the high byte first: 0x2000 is 8192 pixels.
    const std::string largest{'\0', '\0', '\x20', '\0'};
    picture.replace(kSidesOffset, largest.size(), largest);
    picture.replace(kSidesOffset + largest.size(), largest.size(), largest);
    files.Write("BuiltIn/Huge.png", picture);
    Boot();
    RunScript("ok, problem = pcall(ResManager.LoadTexture2D, ResManager, 'Huge')");
    EXPECT_TRUE(Holds("not ok and problem == 'not enough memory'"));
}

TEST_F(HandlesTest, ACollectionEndsOnlyUnheldHandlesEvenWhenAFinalizerFails) {
    files.Write("BuiltIn/Face.png", Image(4, 2).EncodePng());
    Boot();
    const Ref<LuaTexture2D> unheld = ResManager::LoadTexture2D("Face");
    // With the automatic collector stopped, the failing finaliser cannot run early, so its warning
    // has to come from the drop below.
    RunScript(R"(kept = ResManager:LoadTexture2D('Face')
                 collectgarbage('stop')
                 setmetatable({}, {__gc = function() error('last words') end}))");
    // Where no script's call is under way, as between frames: inside one, the finaliser waits.
    ResManager::DropUnusedTextureHandles();
    EXPECT_TRUE(TakeWarning("last words"));
    EXPECT_FALSE(unheld);

    const LuaStackGuard guard(Lua());
    Lua().GetGlobal("kept");
    EXPECT_NE(LuaBase::GetLuaBaseObject(Lua(), -1), nullptr);
}

TEST_F(HandlesTest, OnlyAPlainObjectsTableGivesItsObject) {
    Boot();
    // A number, an empty table, a table with a lone number under the key, and an entity's table:
    // each must give null and leave the stack at the height it had.
    RunScript(R"(function EntityInit() end
                 cases = {7, {}, {[935979] = 1}, ResManager:CreateEmptyEntity()})");
    const LuaStackGuard guard(Lua());
    Lua().GetGlobal("cases");
    for (int index = 1; index <= 4; ++index) {
        Lua().RawGetI(-1, index);
        const int top = Lua().GetTop();
        EXPECT_EQ(LuaBase::GetLuaBaseObject(Lua(), -1), nullptr) << "case " << index;
        EXPECT_EQ(Lua().GetTop(), top) << "case " << index;
        Lua().Pop(1);
    }
}

TEST_F(HandlesTest, ARenderTargetKeepsItsFormatAndDepthOrTakesTheDefaults) {
    Boot();
    const auto made = [](int format, int depth) {
        const auto texture = ResManager::CreateRenderTarget(8, 4, format, depth).GetTexture();
        return std::pair(texture->Format(), texture->DepthBits());
    };
    // A value of -1 asks for the default, so two of them come out as format 0 with 16 bits of
    // depth.
    EXPECT_EQ(made(-1, -1), std::pair(0, 16));
    EXPECT_EQ(made(2, 24), std::pair(2, 24));
}

} // namespace
} // namespace Vesk::Testing
