/*
 * Keeps the running listeners in the order they were enabled, so that when the newest is disabled
 * the one before it takes over.
 */
#include "platform/audio/AudioListener.h"

#include "platform/scene/Declare.h"

namespace Vesk {
namespace {

std::vector<AudioListener*> running;

} // namespace

VESK_COMPONENT(AudioListener, Component);

AudioListener* AudioListener::Current() {
    return running.empty() ? nullptr : running.back();
}

void AudioListener::OnEnable() {
    running.push_back(this);
}

void AudioListener::OnDisable() {
    std::erase(running, this);
}

} // namespace Vesk
