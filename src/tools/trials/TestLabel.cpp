/*
 * Plays floating numbers on demand under an interface root that it finds or makes. OnStart settles
 * the root and the font and then installs the number curves; OnGui offers one button for a number
 * and one for fresh curves. Each number gets a new label of its own, which is handed to
 * EffectNumber together with the text.
 */
#include "tools/trials/TestLabel.h"

#include "hud/numbers/EffectNumber.h"
#include "hud/numbers/VUIEffectNumCurve.h"
#include "platform/assets/Assets.h"
#include "platform/base/Log.h"
#include "platform/render/gui/Gui.h"
#include "platform/scene/Declare.h"
#include "platform/widgets/core/UIRoot.h"
#include "platform/widgets/core/UITools.h"
#include "platform/widgets/text/UIFont.h"
#include "platform/widgets/text/UILabel.h"

namespace Vesk {
namespace {

constexpr std::string_view kDefaultFont = "UI/Base/Font/DefaultFont";
constexpr std::string_view kNumber = "1211111";

SceneObject& FindOrMakeRoot() {
    const UIRoot* root = UIRoot::First();
    return root != nullptr ? root->Owner() : SceneObject::Create("UIRoot").Add<UIRoot>().Owner();
}

} // namespace

VESK_COMPONENT(TestLabel, Component);

void TestLabel::Describe(Fields<TestLabel>& fields) {
    fields.Add("eType", &TestLabel::eType);
    fields.Add("font", &TestLabel::font);
}

void TestLabel::OnStart() {
    _uiRoot = &FindOrMakeRoot();
    if (!font) {
        font = Assets::Load<UIFont>(kDefaultFont);
    }
    // The root is already set here, but the curves are not installed on this path; the second
    // button can still do that.
    if (!font) {
        Log::Error("not contain this res {}", kDefaultFont);
        return;
    }
    ResetCurves();
}

void TestLabel::OnGui() {
    Gui::Box({0, 0, 150, 300}, "测试");
    if (Gui::Button({10, 20, 100, 24}, "跳字")) {
        PlayNumber();
    }
    if (Gui::Button({10, 48, 100, 24}, "曲线重置")) {
        ResetCurves();
    }
}

void TestLabel::ResetCurves() {
    const auto source = Assets::Load<Template>("UI/Base/effectnum_curve");
    // A template counts only if its top object carries the curve component. Otherwise nothing is
    // installed.
    if (!source || source->Root().Get<VUIEffectNumCurve>() == nullptr) {
        Log::Error("Load Curve failed");
        return;
    }
    EffectNumber::InstallCurves(source);
}

// With no end function, the number destroys its label.
void TestLabel::PlayNumber() {
    UILabel& label = UITools::AddWidget<UILabel>(_uiRoot.Get(), "Label");
    label.SetFont(font);
    label.SetText(kNumber);
    label.SetOverflow(UILabel::Overflow::ResizeFreely);
    label.SetAlignment(TextAlignment::Automatic);
    // When the effect does not start, nothing else ends the new label, so it is destroyed here
    // rather than left under the root.
    if (!label.Owner().GetOrAdd<EffectNumber>().DoEffect(&Owner(), label, kNumber, eType, 0)) {
        label.Owner().Destroy();
    }
}

} // namespace Vesk
