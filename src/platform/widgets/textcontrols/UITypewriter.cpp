/*
 * Reveals a label's text by moving a byte offset through it, one decoded character at a time and
 * past whole markup tags. Time adds to a balance of characters due, and each one shown takes 1
 * from it. Every ending goes through OnFrame: Finish only moves the offset to the end, and the
 * next frame reports it.
 */
#include "platform/widgets/textcontrols/UITypewriter.h"

#include "platform/base/Clock.h"
#include "platform/base/Log.h"
#include "platform/base/Text.h"
#include "platform/scene/Declare.h"
#include "platform/widgets/text/Markup.h"
#include "platform/widgets/text/UILabel.h"

namespace Vesk {

VESK_COMPONENT(UITypewriter, Component);

namespace {

// Loops because several tags can follow one another; the offset returned is at visible text or the
// end.
std::size_t SkipMarkup(const UILabel& label, std::size_t offset) {
    while (label.UsesMarkup() && offset < label.Text().size()) {
        const auto tag = Markup::Parse(label.Text(), offset);
        if (!tag) {
            break;
        }
        offset += tag->length;
    }
    return offset;
}

} // namespace

void UITypewriter::Describe(Fields<UITypewriter>& fields) {
    fields.Add("charsPerSecond", &UITypewriter::_charsPerSecond);
    fields.Add("showTextEnd", &UITypewriter::showTextEnd);
    fields.Method("ResetToBeginning", &UITypewriter::ResetToBeginning);
    fields.Method("Finish", &UITypewriter::Finish);
}

void UITypewriter::ResetToBeginning() {
    _revealed = 0;
    // One character is due at once, so the first frame already shows something.
    _due = 1;
    _finished = false;
    if (auto* label = Owner().Get<UILabel>(); label && IsEnabled()) {
        label->SetRevealed(0);
    }
}

void UITypewriter::Finish() {
    auto* label = _finished ? nullptr : Owner().Get<UILabel>();
    if (label) {
        _revealed = label->Text().size();
        label->SetRevealed(std::nullopt);
    }
}

void UITypewriter::OnDisable() {
    if (auto* label = Owner().Get<UILabel>()) {
        label->SetRevealed(std::nullopt);
    }
}

void UITypewriter::OnFrame() {
    auto* label = _finished ? nullptr : Owner().Get<UILabel>();
    if (!label) {
        return;
    }
    const std::string& text = label->Text();
    _revealed = SkipMarkup(*label, _revealed);
    for (; _due >= 1 && _revealed < text.size(); --_due) {
        Text::DecodeNext(text, _revealed);
        _revealed = SkipMarkup(*label, _revealed);
    }
    // Added after the loop, so it counts for the next frame: 20 characters per second and a frame
    // of 0.1 seconds make 2 more due. Fractions carry over.
    _due += Clock::UnscaledDelta() * std::max(_charsPerSecond, 1.0f);

    _finished = _revealed >= text.size();
    label->SetRevealed(_finished ? std::nullopt : std::optional(_revealed));
    // Comes last, so that a handler may call ResetToBeginning without its new state being
    // overwritten here.
    if (_finished) {
        OnTextFinish();
    }
}

void UITypewriter::OnTextFinish() {
    Log::Info("-------结束播放文字-----");
    Raise(showTextEnd);
}

} // namespace Vesk
