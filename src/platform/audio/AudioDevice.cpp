/*
 * Holds the OpenAL device and context behind the chosen output. SetOutput only closes the old
 * output and notes the choice; the next Open does the opening and numbers it as a new session.
 * Buffers and voices keep that number, and IsCurrent tells whether the output they were made on is
 * still there.
 */
#include "platform/audio/AudioDevice.h"

#include "platform/base/Error.h"

#define AL_ALEXT_PROTOTYPES
#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>

namespace Vesk::AudioDevice {
namespace {

Output chosenOutput = Output::None;
ALCdevice* device = nullptr;
ALCcontext* context = nullptr;
// Close leaves this as it is, so that the next opening gets a number of its own.
Session lastSession = 0;

// The order matters: a context must not be current when it is destroyed, and a device closes only
// once its contexts are gone.
void Close() {
    if (context) {
        alcMakeContextCurrent(nullptr);
        alcDestroyContext(std::exchange(context, nullptr));
    }
    if (device) {
        alcCloseDevice(std::exchange(device, nullptr));
    }
}

bool OpenChosenOutput() {
    constexpr ALCint kLoopbackFormat[] = {ALC_FORMAT_CHANNELS_SOFT,
                                          ALC_STEREO_SOFT, //
                                          ALC_FORMAT_TYPE_SOFT,
                                          ALC_FLOAT_SOFT, //
                                          ALC_FREQUENCY,
                                          kLoopbackRate,
                                          0};
    const bool isLoopback = chosenOutput == Output::Loopback;
    device = isLoopback ? alcLoopbackOpenDeviceSOFT(nullptr) : alcOpenDevice(nullptr);
    context = device ? alcCreateContext(device, isLoopback ? kLoopbackFormat : nullptr) : nullptr;
    if (!context || !alcMakeContextCurrent(context)) {
        return false;
    }
    // Sources work out their own loudness, since the spatial blend is part of it.
    alDistanceModel(AL_NONE);
    ++lastSession;
    return true;
}

} // namespace

void SetOutput(Output output) {
    Close();
    chosenOutput = output;
}

std::vector<StereoSample> Render(int sampleCount) {
    if (chosenOutput != Output::Loopback || Open() == 0) {
        throw Error("there is no loopback output to render");
    }
    std::vector<StereoSample> samples(sampleCount);
    alcRenderSamplesSOFT(device, samples.data(), sampleCount);
    return samples;
}

Session Open() {
    if (!context && chosenOutput != Output::None && !OpenChosenOutput()) {
        // Closes a device that opened without getting a context, and keeps later calls from trying
        // again until another output is set.
        SetOutput(Output::None);
    }
    return context ? lastSession : 0;
}

bool IsCurrent(Session session) {
    // The number outlives its context, so matching it is not enough.
    return context && session == lastSession;
}

} // namespace Vesk::AudioDevice
