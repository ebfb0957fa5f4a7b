/*
 * Makes short-lived notices from the SUIMessage templates and moves older ones out of the way. A
 * prompt raises those before it and is noted in a history that all prompt widgets share; the
 * income list copies that history when told to. A warning is first compared with the two latest
 * toasts, then pushes the newest up and takes its place.
 */
#include "ui/widgets/notices/messages/PopupNotices.h"

#include "host/binding/LuaBinding.h"
#include "platform/base/Clock.h"
#include "platform/tween/Tweens.h"
#include "platform/widgets/core/UITools.h"
#include "platform/widgets/textcontrols/UITextList.h"
#include "platform/widgets/tweens/ValueTweens.h"
#include "ui/framework/VUIManager.h"
#include "ui/widgets/notices/timers/TimeText.h"

namespace Vesk {
namespace {

constexpr std::size_t kHistoryLength = 16;
constexpr float kPromptGap = 2;
// How far prompts rise.
constexpr float kCountedPromptTop = 40;
constexpr float kPromptTop = 100;

constexpr float kToastStep = 40;
constexpr float kToastMoveSeconds = 2;
constexpr float kToastLifeSeconds = 5;
// Both quiet times count from the moment the toast appeared, and are shorter than its life.
constexpr float kNewestToastQuietSeconds = 3;
constexpr float kOlderToastQuietSeconds = 2;

// Throws when the template is missing, or when the scripts end the widget on hearing of the load.
SceneObject& AddNotice(Ref<VUIWidget> widget, std::string_view name) {
    const auto source = VUIManager::LoadResource<Template>(fmt::format("SUIMessage/{}", name));
    if (!source) {
        throw Error("there is no template SUIMessage/{}", name);
    }
    return UITools::AddChild(&widget->Owner(), source->Root());
}

std::string WithTimeOfDay(std::string_view text) {
    const TimeParts now(Clock::LocalSeconds());
    return fmt::format("[{}:{}]{}", now.hours, now.minutes, text);
}

void SlideTo(SceneObject& toast, float y) {
    TweenOptions options;
    options.position = Vector3(0, y, 0);
    options.isLocal = true;
    options.time = kToastMoveSeconds;
    Tweens::MoveTo(toast, std::move(options));
}

} // namespace

VESK_LUA_COMPONENT(SUIPromptMsg, VUIWidget);
VESK_LUA_COMPONENT(SUIIncomeList, VUIWidget);
VESK_LUA_COMPONENT(VUIWarningMsg, VUIWidget);

void SUIPromptMsg::Bind(LuaBinding<SUIPromptMsg>& bind) {
    bind.DropInheritedMethod("DoClick");
    bind.Method("PopupPromptMsg", &SUIPromptMsg::PopupPromptMsg);
}

void SUIPromptMsg::PopupPromptMsg(std::string_view text, std::string_view lblName, bool addUp) {
    // The time is part of the comparison, so the same text a minute later is a new prompt and not
    // a repeat.
    const std::string message = addUp ? WithTimeOfDay(text) : std::string(text);
    if (addUp && lastObj && message == lastMsg) {
        CountRepeat();
    } else {
        AddPrompt(message, lblName);
    }
    // At most one prompt goes per call, the oldest above the limit. Labels 20 high rise by 22 each
    // time, so with a limit of 40 one that began at 0 goes when it reaches 44, at the second
    // prompt after it.
    RemoveOneAbove(addUp ? kCountedPromptTop : kPromptTop);
}

void SUIPromptMsg::AddPrompt(const std::string& text, std::string_view lblName) {
    // Made before anything else changes: if this throws, the list, the last message and the
    // history stay as they were.
    SceneObject& prompt = AddNotice(this, lblName);
    // Prompts that are gone must be dropped here, as the loop below uses each entry without a
    // check.
    std::erase(goList, Ref<SceneObject>());
    for (const Ref<SceneObject>& older : goList) {
        if (const auto* label = older->Get<UILabel>()) {
            const float rise = static_cast<float>(label->Height()) + kPromptGap;
            older->SetLocalPosition(older->LocalPosition() + Math::kUp * rise);
        }
    }
    // Added after the loop, so that the new prompt is not raised itself.
    goList.emplace_back(&prompt);
    lastObj = &prompt;
    lastMsg = text;
    count = 1;
    Print(prompt.Get<UILabel>(), "{}", text);
    Remember(text);
}

void SUIPromptMsg::CountRepeat() {
    // The first repeat of "Saved" reads "Saved*2". lastMsg stays without the suffix, or the next
    // repeat would not match it.
    const std::string text = fmt::format("{}*{}", lastMsg, ++count);
    Print(lastObj->Get<UILabel>(), "{}", text);
    lastObj->ResetLocalPose();
    if (auto* fade = lastObj->Get<AlphaTween>()) {
        fade->ResetToBeginning();
        fade->PlayForward();
    }
    // The counted text replaces this widget's previous entry, so a run of repeats takes one line
    // of the history. When another widget has written since, its entry stays and the count is
    // added after it.
    if (!strList.empty() && strList.back().author == this) {
        strList.pop_back();
    }
    Remember(text);
}

void SUIPromptMsg::Remember(std::string text) {
    strList.push_back({std::move(text), this});
    // Each call adds one entry, so dropping one is enough to keep the limit.
    if (strList.size() > kHistoryLength) {
        strList.pop_front();
    }
}

void SUIPromptMsg::RemoveOneAbove(float limit) {
    const auto found = std::ranges::find_if(goList, [&](const Ref<SceneObject>& prompt) {
        return prompt && prompt->LocalPosition().y > limit;
    });
    if (found != goList.end()) {
        // Copied first, as the erase invalidates the iterator.
        const Ref<SceneObject> prompt = *found;
        goList.erase(found);
        prompt->DestroyNow();
    }
}

void SUIIncomeList::Bind(LuaBinding<SUIIncomeList>& bind) {
    bind.Method("UpdateList", &SUIIncomeList::UpdateList);
}

void SUIIncomeList::UpdateList() {
    UITextList& list = Require(Owner().Get<UITextList>());
    // The text list is filled anew from the history as it stands now; later prompts show up at the
    // next call.
    list.Clear();
    for (const SUIPromptMsg::HistoryEntry& entry : SUIPromptMsg::History()) {
        list.Add(entry.text);
    }
}

void VUIWarningMsg::Bind(LuaBinding<VUIWarningMsg>& bind) {
    bind.Method("PopupWarning", &VUIWarningMsg::PopupWarning);
}

void VUIWarningMsg::PopupWarning(std::string_view text) {
    // A text that returns after 2.5 seconds is dropped while its toast is still the newest, but
    // shown again if another toast has come in between.
    if (topBox.Repeats(text, kOlderToastQuietSeconds) ||
        tempBox.Repeats(text, kNewestToastQuietSeconds)) {
        return;
    }
    if (tempBox.go) {
        SlideTo(*tempBox.go, kToastStep);
        // The toast that topBox held until now is no longer compared, but still goes at the end of
        // its own life.
        topBox = tempBox;
    }
    SceneObject& toast = AddNotice(this, "WarningMsgBox");
    tempBox = {Clock::RealTime(), std::string(text), &toast};
    toast.SetName("box");
    // It starts one step below its place and slides up to 0; the next toast sends it on to 40.
    toast.SetLocalPosition({0, -kToastStep, 0});
    Print(toast.GetInTree<UILabel>(Search::IncludeInactive), "{}", text);
    toast.Destroy(kToastLifeSeconds);
    SlideTo(toast, 0);
}

bool VUIWarningMsg::WarmingMsgBox::Repeats(std::string_view text, float withinSeconds) const {
    // A toast that has been destroyed no longer holds back its text.
    return go && text == info && Clock::RealTime() - appearTime < withinSeconds;
}

} // namespace Vesk
