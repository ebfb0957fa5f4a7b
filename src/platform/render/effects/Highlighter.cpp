/*
 * Keeps a list of the enabled highlighters and works out the colour each shows at the moment. The
 * list holds bare pointers, which OnDisable takes out again; a span from All must not be kept
 * across an enable or disable, which can move or shift the entries.
 */
#include "platform/render/effects/Highlighter.h"

#include "platform/base/Clock.h"
#include "platform/scene/Declare.h"

namespace Vesk {
namespace {

std::vector<Highlighter*> running;

} // namespace

VESK_COMPONENT(Highlighter, Component);

std::span<Highlighter* const> Highlighter::All() {
    return running;
}

void Highlighter::StartFlashing(Color from, Color to, float frequency) {
    _flashing = {from, to, frequency};
}

void Highlighter::SwitchOff() {
    _constant.reset();
    _flashing.reset();
}

std::optional<Color> Highlighter::CurrentColor() const {
    if (!_flashing) {
        return _constant;
    }
    // The cosine starts and ends each cycle at the first colour: at frequency 2 it shows from at 0
    // s, to at 0.25 s and from again at 0.5 s.
    const float angle = Clock::UnscaledTime() * _flashing->frequency * 2 * Math::kPi;
    return Math::Lerp(_flashing->from, _flashing->to, 0.5f - 0.5f * std::cos(angle));
}

void Highlighter::OnEnable() {
    running.push_back(this);
}

void Highlighter::OnDisable() {
    std::erase(running, this);
}

} // namespace Vesk
