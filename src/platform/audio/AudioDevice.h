#pragma once

#include <vector>

// Where sound goes. Everything that plays keeps its timing with no output at all.
namespace Vesk::AudioDevice {

enum class Output {
    None,
    Speakers, // opened at the first sound; silently None when the machine has none
    Loopback, // mixed on demand by Render
};

constexpr int kLoopbackRate = 44100;

struct StereoSample {
    float left;
    float right;
};

// Closes the present output, which silences whatever is playing on it.
void SetOutput(Output output);

// The next stretch of the loopback mix.
std::vector<StereoSample> Render(int sampleCount);

// Opens the output if need be, and names this opening of it; 0 when there is none. The buffers and
// voices of an earlier one are gone.
using Session = unsigned;
Session Open();
bool IsCurrent(Session session);

} // namespace Vesk::AudioDevice
