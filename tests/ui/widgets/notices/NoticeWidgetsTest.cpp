/*
 * Builds small scenes from JSON and checks the text, wheel positions, callbacks and costs of the
 * widgets in them. The fixture's helpers put a widget on a named object and hand back a reference,
 * which the test then drives directly, by message or through a language change. Odometers and
 * power numbers reach their value by animation, so time must be stepped between setting them and
 * reading where they settled.
 */
#include "platform/particles/ParticleSystem.h"
#include "platform/widgets/scrolling/UICenterOnChild.h"
#include "platform/widgets/text/UILabel.h"
#include "platform/widgets/textcontrols/Localization.h"
#include "support/AllocationCounter.h"
#include "support/ControlsTest.h"
#include "ui/widgets/notices/bars/VUIProgressBar.h"
#include "ui/widgets/notices/menus/VUIRightList.h"
#include "ui/widgets/notices/numbers/Odometer.h"
#include "ui/widgets/notices/numbers/VUIPowerNumLabel.h"
#include "ui/widgets/notices/timers/VUICountDownLbl.h"

namespace Vesk::Testing {
namespace {

class NoticeWidgets : public ControlsTest {
protected:
    // Doubled braces are fmt's escape for literal ones, so the single {} is the one place where
    // the fields go in.
    Odometer& ShowOdometer(std::string_view fields) {
        Show(fmt::format(R"({{"name": "Meter", "components": {{"Odometer": {{{}}}}},
            "children": [{{"name": "DigitGrid", "components": {{"UIGrid": {{}}}}}}]}})",
                         fields));
        return The<Odometer>("Meter");
    }

    // The digits on which the wheels come to rest.
    std::string Settled() {
        // Read too early, a wheel could still be centred on a digit it is only passing.
        StepSeconds(2);
        std::string digits;
        // The string follows the order in which the tree yields the wheels, so the highest digit
        // has to come first there.
        for (const UICenterOnChild* wheel : At("Meter").GetAllInTree<UICenterOnChild>()) {
            digits += wheel->CenteredObject()->Name();
        }
        return digits;
    }

    template <typename Widget>
    Widget& ShowLabel(std::string_view widget) {
        // The widget text is pasted in after a comma and must therefore be a complete JSON member,
        // name included.
        Show(fmt::format(R"({{"name": "Label", "components": {{
            "UILabel": {{"font": "UI/Base/Font/DefaultFont"}}, {}}}}})",
                         widget));
        return The<Widget>("Label");
    }
};

// Two wheels hold 0 to 99, so 250 wraps twice and leaves 50, and 3 less gives 47. A negative value
// does not wrap to 88 but stops at 00.
TEST_F(NoticeWidgets, AnOdometerWrapsAsOftenAsItMust) {
    Odometer& meter = ShowOdometer(R"("numDigits": 2)");
    int ends = 0;
    meter.pfnEnd = [&] { ++ends; };
    meter.SetValue(250);
    EXPECT_EQ(Settled(), "50");
    EXPECT_EQ(ends, 1);
    meter.IncrementSmooth(-3, 0.2f);
    EXPECT_EQ(Settled(), "47");
    meter.SetValue(-12);
    EXPECT_EQ(Settled(), "00");
}

// With rollover off, 123 is held at 99 rather than shown as its last two digits, 23.
TEST_F(NoticeWidgets, AnOdometerWithoutRolloverStopsAtItsMaximum) {
    ShowOdometer(R"("numDigits": 2, "rollover": false)").SetValue(123);
    EXPECT_EQ(Settled(), "99");
}

TEST_F(NoticeWidgets, AGrowingOdometerShowsEveryDigit) {
    Odometer& meter = ShowOdometer(R"("fixedDigitNum": false)");
    meter.SetValue(123'456'789'012);
    EXPECT_EQ(Settled(), "123456789012");
    // Adding one to the largest 64-bit value must leave it unchanged instead of overflowing to a
    // negative number, and all 19 digits need a wheel.
    meter.SetValue(std::numeric_limits<std::int64_t>::max());
    meter.IncrementJump(1);
    EXPECT_EQ(Settled(), "9223372036854775807");
}

TEST_F(NoticeWidgets, ADigitPaintsItsCellsWhenAskedTo) {
    Show(R"({"name": "Digit", "template": "UI/Digit",
        "components": {"OdometerDigit": {"overrideColors": true, "fontColor": "#ff0000"}}})");
    EXPECT_EQ(The<UILabel>("Digit/Wheel/7/Label").GetColor(), Color(1, 0, 0, 1));
}

TEST_F(NoticeWidgets, ABarPlaysItsParticlesOnlyForANewValue) {
    // With playOnAwake off, SetPercent is what starts the particles, so the first check can show
    // that 0 does not.
    Show(R"({"name": "Bar", "components": {"UISlider": {}, "VUIProgressBar": {"effect": "Glow"}},
        "children": [{"name": "Glow", "components": {"ParticleSystem": {"playOnAwake": false}}}]})");
    auto& bar = The<VUIProgressBar>("Bar");
    bar.SetPercent(0);
    EXPECT_FALSE(The<ParticleSystem>("Bar/Glow").IsPlaying());
    bar.SetPercent(0.5f);
    EXPECT_TRUE(The<ParticleSystem>("Bar/Glow").IsPlaying());
}

TEST_F(NoticeWidgets, TheOdometerExampleAddsAndCountsByItself) {
    // The path "." makes the example act on the Odometer of its own object, the one read at the
    // end.
    Show(R"({"name": "Meter", "children": [{"name": "DigitGrid", "components": {"UIGrid": {}}}],
        "components": {"Odometer": {"numDigits": 3}, "OdometerExample": {"odometer": "."}}})");
    At("Meter").Send("SetMaximum");
    At("Meter").Send("Add", 10);
    At("Meter").Send("ToggleAutomatic");
    StepSeconds(1.2f);
    EXPECT_EQ(The<Odometer>("Meter").getValue(), 11);
}

TEST_F(NoticeWidgets, ATranslatedListAnnouncesItsChoiceAgainInANewLanguage) {
    Show(R"({"name": "List", "components": {"VUIRightList": {"isLocalized": true}}})");
    auto& list = The<VUIRightList>("List");
    std::string heard;
    list.onSelectionChange = [&](const std::string& item) { heard += item; };
    list.onChange.Add(list, [&] { heard += "=" + VUIRightList::CurrentText() + " "; });
    list.SetValue("duel");
    Localization::SetLanguage("Other");
    // Each "duel=duel " is one announcement: the item from onSelectionChange, then the text from
    // onChange, so the string also fixes the order of the two callbacks.
    EXPECT_EQ(heard, "duel=duel duel=duel ");
}

TEST_F(NoticeWidgets, APowerNumberSettlesOnePositionAfterAnother) {
    auto& label = ShowLabel<VUIPowerNumLabel>(R"("VUIPowerNumLabel": {"invert": true})");
    int ends = 0;
    label.pfnComValueTo = [&] { ++ends; };
    label.SetPowerNum(4321);
    EXPECT_EQ(label.GetText(), "0000");
    StepSeconds(1.3f);
    // Positions settle from the right: 2 and 1 are final, the hundreds are still short of their 3,
    // and the thousands have not left 0. The range 4 to 7 leaves room for frame timing.
    EXPECT_THAT(std::string(label.GetText()), testing::MatchesRegex("0[4-7]21"));
    StepSeconds(1.5f);
    EXPECT_EQ(label.GetText(), "4321");
    EXPECT_EQ(ends, 1);
}

TEST_F(NoticeWidgets, ACountdownCostsNothingWhileItsTextStays) {
    auto& label = ShowLabel<VUICountDownLbl>(R"("VUICountDownLbl": {})");
    label.StartCountDown(4000);
    // 4000 seconds are 1 hour, 6 minutes and 40 seconds. The first frames write and lay out the
    // text, which must be done before the counts begin.
    Step(3);
    ASSERT_THAT(std::string(label.GetText()), testing::StartsWith("01:06:"));
    const std::uint64_t layouts = UILabel::LayoutCount();
    // Created last, so that the string built for the assertion above is not counted.
    const AllocationCounter allocations;
    Step(20);
    EXPECT_EQ(allocations.Count(), 0);
    EXPECT_EQ(UILabel::LayoutCount(), layouts);
}

} // namespace
} // namespace Vesk::Testing
