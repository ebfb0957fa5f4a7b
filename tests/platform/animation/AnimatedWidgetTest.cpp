/*
 * Plays a clip on a sprite that has been drawn before, and reads a pixel to see that its new
 * colour and width reach the screen.
 */
#include "platform/animation/ClipPlayer.h"
#include "platform/animation/clips/AnimationClip.h"
#include "platform/widgets/WidgetFixture.h"
#include "support/Pixels.h"

namespace Vesk::Testing {
namespace {

using AnimatedWidgetTest = WithWidgets<GraphicsTest>;

TEST_F(AnimatedWidgetTest, AClipRepaintsAWidgetThatIsAlreadyDrawn) {
    files.Write("BuiltIn/Blush.clip.json", R"({"curves": [
        {"property": "UIWidget.color", "keys": [[0, [1, 1, 1]], [0.1, [0, 1, 0]]]},
        {"property": "UIWidget.width", "keys": [[0, 100], [0.1, 1000]]}]})");
    auto& player = AddSprite().Owner().Add<ClipPlayer>();
    // Draws the sprite once, so that the green can only come from a repaint.
    Step();
    player.SetClip(Assets::Load<AnimationClip>("Blush"));
    player.Play();
    Step(6);
    EXPECT_THAT(PixelAt(0.8f, 0.5f), LooksLike(Color::kGreen));
}

} // namespace
} // namespace Vesk::Testing
