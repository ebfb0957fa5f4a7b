/*
 * Makes a sine tone, as samples or as a whole WAV file, and measures how loud the mixed output is
 * on each side, so that a test can play a known sound and check its level.
 */
#include "support/Sound.h"

#include "platform/audio/AudioDevice.h"
#include "platform/math/Scalar.h"
#include "support/Bytes.h"

namespace Vesk::Testing {

std::vector<std::int16_t> Tone(float seconds) {
    std::vector<std::int16_t> samples(Math::RoundToInt(seconds * kToneRate));
    for (std::size_t i = 0; i < samples.size(); ++i) {
        samples[i] =
            static_cast<std::int16_t>(16384 * std::sin(i * 440 * 2 * Math::kPi / kToneRate));
    }
    return samples;
}

std::string ToneFile(float seconds) {
    constexpr int kSampleSize = 2;
    std::string data;
    for (const std::int16_t sample : Tone(seconds)) {
        data += LittleEndian(sample, kSampleSize);
    }
    // A chunk's size counts its content alone, without the eight bytes of name and size, so the
    // inner chunks have to be complete before the outer one is built.
    const auto chunk = [](const std::string& name, const std::string& content) {
        return name + LittleEndian(content.size(), 4) + content;
    };
    // Format 1 is uncompressed PCM and the second 1 is the channel count; the byte rate comes to
    // 22050 * 2 = 44100.
    const std::string monoPcm = LittleEndian(1, 2) + LittleEndian(1, 2) +
                                LittleEndian(kToneRate, 4) +
                                LittleEndian(kToneRate * kSampleSize, 4) +
                                LittleEndian(kSampleSize, 2) + LittleEndian(8 * kSampleSize, 2);
    return chunk("RIFF", "WAVE" + chunk("fmt ", monoPcm) + chunk("data", data));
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
