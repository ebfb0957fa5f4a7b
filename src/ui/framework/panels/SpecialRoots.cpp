/*
 * Binds the script functions of two special panel roots. VUISetPanelRoot exposes its panel's
 * depth, set at a fixed distance from a depth that the script passes. VUIJumpRoot replays tweens
 * on its own object through UIAnimatTools.
 */
#include "ui/framework/panels/SpecialRoots.h"

#include "host/binding/LuaBinding.h"
#include "platform/widgets/core/UIPanel.h"
#include "platform/widgets/text/UILabel.h"
#include "platform/widgets/tweens/UITween.h"
#include "ui/framework/panels/UIAnimatTools.h"

namespace Vesk {
namespace {

constexpr int kDepthStep = 20;

template <int Offset>
void SetDepthBeside(UIPanel& panel, double depth) {
    // Counts from the depth passed in, not the panel's present one, and drops the fraction first:
    // 7.9 gives 27 with an offset of 20 and -13 with -20.
    panel.SetDepth(Math::ToInt(std::trunc(depth) + Offset));
}

void Lua_PlayTweenPosition(SceneObject& object) {
    // Replays a single tween, the one that Get finds, where PlayTween replays all those on the
    // object.
    if (auto* tween = object.Get<UITween>()) {
        UIAnimatTools::Replay(*tween);
    }
}

void Lua_PlayTween(SceneObject& object, std::optional<std::string_view> text) {
    // Without a text the label keeps what it shows, and the tweens still run.
    if (auto* label = object.Get<UILabel>(); label != nullptr && text) {
        label->SetText(*text);
    }
    for (UITween* tween : object.GetAll<UITween>()) {
        UIAnimatTools::Replay(*tween);
    }
}

} // namespace

VESK_LUA_COMPONENT(VUISetPanelRoot, VUIRoot);
VESK_LUA_COMPONENT(VUIJumpRoot, VUIRoot);

void VUISetPanelRoot::Bind(LuaBinding<VUISetPanelRoot>& bind) {
    auto panel = bind.Through(&VUISetPanelRoot::_panel);
    panel.Method("SetPanelDepth", SetDepthBeside<kDepthStep>);
    panel.Method("GetPanelDepth", &UIPanel::Depth);
    panel.Method("JianPanelDepth", SetDepthBeside<-kDepthStep>);
}

void VUIJumpRoot::Bind(LuaBinding<VUIJumpRoot>& bind) {
    auto object = bind.OnOwner();
    object.Method("PlayTweenPosition", Lua_PlayTweenPosition);
    object.Method("PlayTween", Lua_PlayTween);
}

} // namespace Vesk
