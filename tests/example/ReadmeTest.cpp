/*
 * Runs the first Lua example of the README as a real app, so that the printed text and the program
 * cannot drift apart, then looks for its greeting in the pixels of the screen and asks it to quit.
 */
#include "host/Game.h"
#include "platform/assets/AppPaths.h"
#include "platform/base/Files.h"
#include "platform/base/Text.h"
#include "platform/render/Graphics.h"
#include "support/AppTest.h"

namespace Vesk::Testing {
namespace {

using ReadmeTest = AppTest;

TEST_F(ReadmeTest, TheFirstAppShowsItsGreetingAndQuitsWithoutAWarning) {
    const std::string readme = Files::Read(AppPaths::SharedAssets().parent_path() / "README.md");
    // Piece 1 is what follows the first opening fence; without such a block, at throws.
    const std::string script = Text::Split(Text::Split(readme, "```lua").at(1), "```").front();
    files.Write("Resources/Scripts/Tovin/PreStart.lua", script);
    options.graphics = true;
    options.populate = Game::AddToLevel;
    Step(3);

    const Image screen = Graphics::ReadScreen();
    int goldPixels = 0;
    for (int y = 0; y < screen.Height(); ++y) {
        for (int x = 0; x < screen.Width(); ++x) {
            const Color pixel = screen.Pixel(x, y);
            // Gold means much red and little blue.
            goldPixels += pixel.r > 0.9f && pixel.b < 0.4f ? 1 : 0;
        }
    }
    EXPECT_GT(goldPixels, 30);

    Start().RequestQuit();
    Step();
    EXPECT_TRUE(Start().HasQuit());
}

} // namespace
} // namespace Vesk::Testing
