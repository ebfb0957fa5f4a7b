/*
 * Checks the chat list: how emoticons and pictures are cut out of a text and laid over the spaces
 * left for them, how lines break, and how paragraphs are reused and scrolled. SetUp writes a small
 * atlas and shows a chat with a bar, a template line and a clipped grid; the tests add text to it
 * and look at the labels and at the sprites, which are children of their label.
 */
#include "platform/render/textures/Image.h"
#include "platform/widgets/controls/UIScrollBar.h"
#include "platform/widgets/sprites/UISprite.h"
#include "platform/widgets/text/UILabel.h"
#include "support/ControlsTest.h"
#include "support/Near.h"
#include "ui/toolkit/chat/DragForwarders.h"
#include "ui/toolkit/chat/UIEmoticonList.h"

namespace Vesk::Testing {

// A view of five lines.
class ChatListTest : public ControlsTest {
protected:
    void SetUp() override {
        // The atlas and its sheet have to exist before Show, as the chat refers to them by name.
        files.Write("BuiltIn/Sheet.png", Image(8, 8).EncodePng());
        files.Write("BuiltIn/Faces.atlas.json",
                    R"({"texture": "Sheet", "sprites": {"Smile": {"rect": [0, 0, 4, 4]},
                                                        "Grin": {"rect": [4, 4, 4, 4]}}})");
        files.Write("BuiltIn/Special.json", R"({"components": {"UISprite": {}}})");
        // The raw string has a delimiter of its own because the emoticons put a parenthesis before
        // a quote, which would end a plain one.
        Show(
            R"json({"name": "Chat", "components": {"dragEmoticonList": {"utext": "."}, "UIEmoticonList": {
                "scrollBar": "Bar", "gridInfo": "View/Grid", "viewPanel": "View", "textLabel": "Line",
                "atlas": "Faces", "extraAtlas": "Faces", "special01": "asset:Special", "spaceNum": 3,
                "extraMul": 2, "mSymbols": {":(": "Missing", ":)": "Smile", ":))": "Grin"}}},
            "children": [
                {"name": "Bar", "components": {"UIScrollBar": {"value": 0}}},
                {"name": "Line", "components": {"UILabel": {"enabled": false, "fontSize": 20,
                    "font": "UI/Base/Font/DefaultFont", "width": 200, "depth": 5, "pivot": "TopLeft",
                    "overflow": "ResizeHeight"}}},
                {"name": "View", "children": [{"name": "Grid"}], "components": {"UIPanel": {
                    "clipping": "SoftClip", "clipRegion": [0, 0, 208, 108]}}}]})json");
    }

    static UIEmoticonList& Chat() { return The<UIEmoticonList>("Chat"); }
    static SceneObject& Grid() { return At("Chat/View/Grid"); }
    static UISprite& SpriteOf(const UILabel* label, int index) {
        return Require(label->Owner().Child(index).Get<UISprite>());
    }
};

TEST_F(ChatListTest, PlacesEmoticonsAndPicturesOverTheRoomItLeaves) {
    // The shorter :) is matched before :)), so a parenthesis is left over. :( names a sprite that
    // the atlas lacks and stays text. An emoticon leaves three spaces and this picture two, five
    // in all before the x.
    const auto [label, special] = Chat().Add("[ff0000]:))[-]:(\n:)[img=Grin,20,10,2,2.9,-5]x");
    EXPECT_EQ(label->Text(), "[ff0000]   )[-]:(\n     x");
    EXPECT_EQ(special, nullptr);
    EXPECT_EQ(Chat().GetLines(), 2);
    EXPECT_EQ(SpriteOf(label, 0).SpriteName(), "Smile");
    // The two emoticons are 20 apart in height, which is one line.
    EXPECT_THAT(SpriteOf(label, 0).Owner().LocalPosition(), Near({0, 6, 0}));
    EXPECT_THAT(SpriteOf(label, 1).Owner().LocalPosition(), Near({0, -14, 0}));

    const UISprite& picture = SpriteOf(label, 2);
    const float space = label->TrueTypeFont()->Advance(' ', 20, FontStyle::Normal);
    // The picture starts after the three spaces of the emoticon before it. Its size of 20 by 10 is
    // doubled by extraMul.
    EXPECT_THAT(picture.Owner().LocalPosition(), Near({3 * space, -10, 0}));
    EXPECT_EQ(picture.LocalSize(), Vector2(40, 20));
    EXPECT_EQ(picture.Depth(), 7);
}

TEST_F(ChatListTest, ItsEmoticonTableCanBeEdited) {
    // With :) removed its text is shown as it is, and the longer emoticon works under a new name.
    // :( now has a sprite that exists.
    Chat().RemoveSymbol(":)");
    Chat().RenameSymbol(":))", ":D");
    Chat().AddSymbol(":(", "Smile");
    const UILabel* label = Chat().Add(":):D:(").label;
    EXPECT_EQ(label->Text(), ":)      ");
    EXPECT_EQ(SpriteOf(label, 0).SpriteName(), "Grin");
    EXPECT_EQ(SpriteOf(label, 1).SpriteName(), "Smile");
    EXPECT_THAT(Chat().GetTableBounds().Size(), Near({200, 30, 0}));
}

TEST_F(ChatListTest, BreaksLinesWhereTheLabelWouldNotAgain) {
    // One word without spaces, much wider than the label's 200, has to be broken within. The list
    // puts the breaks into the text itself, so the label must add none, or its height would no
    // longer fit the count of lines.
    const UILabel* label = Chat().Add(std::string(60, 'm')).label;
    EXPECT_GT(Chat().GetLines(), 3);
    EXPECT_EQ(label->Height(), 20 * Chat().GetLines());
    EXPECT_EQ(label->ProcessedText(), label->Text());
}

TEST_F(ChatListTest, TakesHostileText) {
    // Tags with a malformed number stay as text, while an unclosed tag with a name is dropped to
    // the end. Extreme numbers must neither fail nor leave spaces behind, and a byte that is no
    // UTF-8 becomes the replacement character U+FFFD.
    const std::pair<std::string, std::string> cases[] = {
        {"[img=a,x]", "[img=a,x]"}, {"[img=a,1,,1]", "[img=a,1,,1]"},
        {"a[img", "a[img"},         {"a[img=b,1", "a"},
        {"[img=]b", "b"},           {"[img=a,2147483647,-9,2147483647,-1e30,1e38,z]b", "b"},
        {"\xff", "\xef\xbf\xbd"}};
    for (const auto& [text, shown] : cases) {
        EXPECT_EQ(Chat().Add(text).label->Text(), shown);
    }
    EXPECT_THAT(Chat().Add("[img=a,1,1,1,1e30]b").label->Text(), testing::EndsWith(" \nb"));
    // Takes the sprites with these extreme numbers through a step as well.
    Step();
}

TEST_F(ChatListTest, ReusesTheOldestParagraph) {
    // With no history to keep, the second text already takes over the first label.
    Chat().paragraphHistory = 0;
    const auto first = Chat().Add(":):)[img=special01,5,5][img=special01,6,6]");
    // A Ref, because it turns false when the sprite is destroyed, which is checked below. It is
    // the later of the two pictures: 6 doubled is 12.
    const Ref<UISprite> special = first.specialSp;
    EXPECT_EQ(special->Width(), 12);

    const auto second = Chat().Add(":)");
    EXPECT_EQ(second.label, first.label);
    EXPECT_EQ(second.label->Owner().Name(), "000001");
    // Both emoticon sprites stay with the reused label. The one that is not needed is hidden by
    // its alpha, while the special pictures are destroyed.
    EXPECT_EQ(second.label->Owner().ChildCount(), 2);
    EXPECT_EQ(SpriteOf(second.label, 0).Alpha(), 1);
    EXPECT_EQ(SpriteOf(second.label, 1).Alpha(), 0);
    EXPECT_FALSE(special);

    // The list has to cope with a paragraph that was destroyed from outside, and to count from 0
    // again after Clear.
    second.label->Owner().DestroyNow();
    EXPECT_EQ(Chat().Add(":)again").label->Text(), "   again");
    Chat().Clear();
    EXPECT_EQ(Grid().ChildCount(), 0);
    EXPECT_EQ(Chat().Add("").label->Owner().Name(), "000000");
}

TEST_F(ChatListTest, FollowsTheNewestLineButStaysWhereItIsScrolled) {
    for (int line = 1; line <= 10; ++line) {
        Chat().Add("line");
        // Five lines fit, so there is nothing to scroll before the sixth; from then on the list
        // stays at its end.
        EXPECT_EQ(Chat().ScrollValue(), line > 5 ? 1 : 0);
    }
    // Ten lines of 20 leave five hidden, so the grid is 100 above its starting height of 50.
    EXPECT_THAT(Grid().LocalPosition(), Near({-100, 150, 0}));
    // After a drag away from the end a new line must not pull the list back down.
    The<dragEmoticonList>("Chat").OnDrag({0, -10});
    Chat().Add("line");
    EXPECT_EQ(Chat().ScrollBar()->Value(), 0.5f);

    // The wheel takes the grid back to its starting height, yet here the next line does bring the
    // list to its end again.
    Chat().OnScroll(100);
    EXPECT_THAT(Grid().LocalPosition(), Near({-100, 50, 0}));
    Chat().Add("line");
    EXPECT_EQ(Chat().ScrollValue(), 1);
}

} // namespace Vesk::Testing
