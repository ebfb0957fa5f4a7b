/*
 * Wraps an OpenAL buffer and an OpenAL source, each tied to the output session in which it was
 * made. Without a usable output the calls do nothing, so callers can play and pause regardless.
 * _queue mirrors the source's own queue and so keeps alive the buffers that it still uses.
 */
#include "platform/audio/Voice.h"

#include <AL/al.h>
#include <AL/alext.h>

namespace Vesk {

SoundBuffer::SoundBuffer(const SoundData& data) : _session(AudioDevice::Open()) {
    if (_session == 0) {
        return;
    }
    alGenBuffers(1, &_id);
    alBufferData(_id, data.channels == 1 ? AL_FORMAT_MONO16 : AL_FORMAT_STEREO16,
                 data.samples.data(), static_cast<ALsizei>(data.samples.size_bytes()),
                 data.sampleRate);
}

SoundBuffer::~SoundBuffer() {
    // Once an output has closed, the same id may name a buffer of the next one.
    if (IsUsable()) {
        alDeleteBuffers(1, &_id);
    }
}

Voice::Voice() : _session(AudioDevice::Open()) {
    if (_session != 0) {
        alGenSources(1, &_id);
    }
    _liveCount += _id != 0 ? 1 : 0;
}

Voice::~Voice() {
    // Goes by the id, as the constructor does, so that the count also falls for a voice whose
    // output has closed.
    _liveCount -= _id != 0 ? 1 : 0;
    if (IsUsable()) {
        alDeleteSources(1, &_id);
    }
}

void Voice::Queue(std::shared_ptr<const SoundBuffer> buffer) {
    if (!IsUsable() || !buffer->IsUsable()) {
        return;
    }
    // A voice that ran dry counts even new buffers as played, until it is rewound.
    const bool ranDry = Query(AL_SOURCE_STATE) == AL_STOPPED;
    for (int played = Query(AL_BUFFERS_PROCESSED); played > 0; --played) {
        ALuint id = 0;
        alSourceUnqueueBuffers(_id, 1, &id);
        // Buffers come back oldest first, so the front is the one just released. It goes after the
        // unqueueing, since OpenAL refuses to delete a queued buffer.
        _queue.pop_front();
    }
    if (ranDry) {
        alSourceRewind(_id);
    }

    const int countBefore = Query(AL_BUFFERS_QUEUED);
    alSourceQueueBuffers(_id, 1, &buffer->_id);
    // OpenAL may refuse a buffer, such as one whose format differs from those queued; the count
    // shows whether it was taken.
    if (Query(AL_BUFFERS_QUEUED) > countBefore) {
        _queue.push_back(std::move(buffer));
    }
}

void Voice::Play() {
    const int state = Query(AL_SOURCE_STATE);
    // A voice that has run out is not started again, so this can be called every frame.
    if (state == AL_INITIAL || state == AL_PAUSED) {
        alSourcePlay(_id);
    }
}

void Voice::Pause() {
    if (IsUsable()) {
        alSourcePause(_id);
    }
}

bool Voice::IsPlaying() const {
    return Query(AL_SOURCE_STATE) == AL_PLAYING;
}

void Voice::SetGain(float gain) {
    if (IsUsable()) {
        alSourcef(_id, AL_GAIN, gain);
    }
}

void Voice::SetLooping(bool looping) {
    if (IsUsable()) {
        alSourcei(_id, AL_LOOPING, looping);
    }
}

void Voice::SetDirection(Vector3 direction) {
    if (IsUsable()) {
        alSourcei(_id, AL_SOURCE_SPATIALIZE_SOFT, direction != Math::kZero);
        // The library's listener looks along -z.
        alSource3f(_id, AL_POSITION, direction.x, direction.y, -direction.z);
    }
}

int Voice::Query(int property) const {
    // 0 is no source state, so an unusable voice neither starts nor counts as playing.
    ALint value = 0;
    if (IsUsable()) {
        alGetSourcei(_id, property, &value);
    }
    return value;
}

} // namespace Vesk
