#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace Vesk::Testing {

constexpr int kToneRate = 22050;

// A mono 440 Hz tone at half of full scale.
std::vector<std::int16_t> Tone(float seconds);
// The same as the bytes of a WAV file.
std::string ToneFile(float seconds);

// The root mean square of each side.
struct Loudness {
    float left;
    float right;

    float Both() const { return left + right; }
};

// Mixes that much of the loopback output.
Loudness Listen(float seconds);

} // namespace Vesk::Testing
