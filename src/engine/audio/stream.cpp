#include "engine/audio/stream.h"

#include <AL/al.h>

#include <cmath>

namespace Engine {
namespace {

/// Two buffers hold more than a frame's worth, even when one of them is half played.
constexpr ALint kLowWater = 2;

ALint Queued(ALuint source) {
    ALint queued = 0;
    alGetSourcei(source, AL_BUFFERS_QUEUED, &queued);
    return queued;
}

}  // namespace

Stream::Stream(const AudioClip& clip, float seconds, bool loop)
    : reader(clip.name),
      idle(kBuffers),
      ahead(static_cast<std::size_t>(kBufferFrames) * static_cast<std::size_t>(reader.Channels())) {
    const int frame = static_cast<int>(std::lround(seconds * static_cast<float>(reader.SampleRate())));
    if (frame > 0) reader.Seek(frame % reader.Frames());
    alGenBuffers(kBuffers, idle.data());
    buffers = idle;
    DecodeAhead(loop);
}

Stream::~Stream() {
    alDeleteBuffers(kBuffers, buffers.data());
}

void Stream::Refill(unsigned source, bool loop) {
    ALint played = 0;
    alGetSourcei(source, AL_BUFFERS_PROCESSED, &played);
    for (; played > 0; --played) alSourceUnqueueBuffers(source, 1, &idle.emplace_back());

    // A buffer a frame keeps up with the device more than twice over. The frame waits for the worker only when the
    // device would otherwise run dry before the next one, as after a start or a long stall.
    for (int taken = 0; !idle.empty() && !ended; ++taken) {
        const bool starving = Queued(source) <= kLowWater;
        if (!starving && (taken > 0 || !decoding.IsCompleted())) break;
        decoding.Complete();
        if (aheadFrames > 0) {
            const int channels = reader.Channels();
            alBufferData(idle.back(), channels == 1 ? AL_FORMAT_MONO16 : AL_FORMAT_STEREO16, ahead.data(),
                         static_cast<ALsizei>(static_cast<std::size_t>(aheadFrames * channels) * sizeof(std::int16_t)),
                         reader.SampleRate());
            alSourceQueueBuffers(source, 1, &idle.back());
            idle.pop_back();
        }
        ended = decodedToTheEnd;
        if (!ended) DecodeAhead(loop);
    }

    // Only what is still to be played is queued, so a source that ran dry goes on from there.
    ALint state = AL_STOPPED;
    alGetSourcei(source, AL_SOURCE_STATE, &state);
    if (state != AL_PLAYING && Queued(source) > 0) alSourcePlay(source);
}

void Stream::DecodeAhead(bool loop) {
    decoding = Job([this, loop] { Decode(loop); });
}

void Stream::Decode(bool loop) {
    const auto channels = static_cast<std::size_t>(reader.Channels());
    int frames = 0;
    bool rewound = false;
    while (frames < kBufferFrames) {
        const int read = reader.Read(std::span(ahead).subspan(static_cast<std::size_t>(frames) * channels));
        frames += read;
        if (read > 0) {
            rewound = false;
            continue;
        }
        // At the end a loop goes on from its start within the same buffer; anything else ends here.
        if (!loop || rewound) {
            decodedToTheEnd = true;
            break;
        }
        reader.Seek(0);
        rewound = true;
    }
    aheadFrames = frames;
}

}  // namespace Engine
