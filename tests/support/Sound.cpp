#include "support/Sound.h"

#include "platform/audio/AudioDevice.h"
#include "platform/math/Scalar.h"

namespace Vesk::Testing {

std::vector<std::int16_t> Tone(float seconds) {
    std::vector<std::int16_t> samples(Math::RoundToInt(seconds * kToneRate));
    for (std::size_t i = 0; i < samples.size(); ++i) {
        samples[i] =
            static_cast<std::int16_t>(16384 * std::sin(i * 440 * 2 * Math::kPi / kToneRate));
    }
    return samples;
}

Loudness Listen(float seconds) {
    const auto mix = AudioDevice::Render(Math::RoundToInt(seconds * AudioDevice::kLoopbackRate));
    Loudness sum{};
    for (const auto [left, right] : mix) {
        sum.left += left * left;
        sum.right += right * right;
    }
    return {std::sqrt(sum.left / mix.size()), std::sqrt(sum.right / mix.size())};
}

} // namespace Vesk::Testing
