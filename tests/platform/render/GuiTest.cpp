/*
 * Draws a small panel from OnGui and checks its pixels and its button. The panel is rebuilt by
 * each call, so a click counts only in the call in which Gui::Button returns true.
 */
#include "platform/render/gui/Gui.h"

#include "platform/input/Input.h"
#include "platform/render/RenderTest.h"
#include "platform/render/textures/Texture2D.h"
#include "platform/scene/Declare.h"

namespace Vesk::Testing {
namespace {

class DebugPanel : public Component {
public:
    void OnGui() override {
        Gui::Picture({0, 0, 16, 16}, Texture2D::Solid(Color::kRed));
        Gui::Label({20, 0, 40, 20}, label);
        clicks += Gui::Button({0, 32, 64, 32}, "");
    }

    std::string label;
    int clicks = 0;
};

VESK_COMPONENT(DebugPanel, Component);

using GuiTest = RenderTest;

TEST_F(GuiTest, DrawsFromTheTopLeft) {
    auto& panel = SceneObject::Create("Panel").Add<DebugPanel>();
    EXPECT_THAT(Draw(-0.8f, 0.8f), LooksLike(Color::kRed));
    EXPECT_EQ(CountPixels(Graphics::ReadScreen(), Color::kWhite, 0.4f), 0);
    panel.label = "测试";
    Step();
    EXPECT_THAT(CountPixels(Graphics::ReadScreen(), Color::kWhite, 0.4f),
                testing::AllOf(testing::Gt(30), testing::Lt(300)));
}

TEST_F(GuiTest, AButtonNeedsPressAndReleaseOnIt) {
    auto& panel = SceneObject::Create("Panel").Add<DebugPanel>();
    const auto clicksAfterDrag = [&](float fromY, float toY) {
        for (const auto& [y, down] : {std::pair{fromY, true}, {toY, false}}) {
            Input::Post(MoveEvent{{10, y}});
            Input::Post(ButtonEvent{0, down});
            Step(2);
        }
        return panel.clicks;
    };
    // Gui measures y from the top but the pointer's y runs from the bottom. On a screen 64 high, y
    // = 10 is 54 from the top and on the button (32 to 64), while 50 is 14 from the top and off
    // it. In turn: released outside, pressed outside, both inside.
    EXPECT_EQ(clicksAfterDrag(10, 50), 0);
    EXPECT_EQ(clicksAfterDrag(50, 10), 0);
    EXPECT_EQ(clicksAfterDrag(10, 20), 1);
}

} // namespace
} // namespace Vesk::Testing
