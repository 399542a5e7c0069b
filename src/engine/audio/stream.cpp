#include "engine/audio/stream.h"

#include <AL/al.h>

#include <cmath>

namespace Engine {
namespace {

/// So that a start, or a recovery from a long stall, costs no more than a fifth of a millisecond in one frame.
constexpr int kMostFillsAFrame = 2;

}  // namespace

Stream::Stream(const AudioClip& clip, float seconds)
    : reader(clip.name),
      idle(kBuffers),
      samples(static_cast<std::size_t>(kBufferFrames) * static_cast<std::size_t>(reader.Channels())) {
    const int frame = static_cast<int>(std::lround(seconds * static_cast<float>(reader.SampleRate())));
    if (frame > 0) reader.Seek(frame % reader.Frames());
    alGenBuffers(kBuffers, idle.data());
    buffers = idle;
}

Stream::~Stream() {
    alDeleteBuffers(kBuffers, buffers.data());
}

void Stream::Refill(unsigned source, bool loop) {
    ALint played = 0;
    alGetSourcei(source, AL_BUFFERS_PROCESSED, &played);
    for (; played > 0; --played) {
        alSourceUnqueueBuffers(source, 1, &idle.emplace_back());
    }
    for (int fills = 0; fills < kMostFillsAFrame && !ended && !idle.empty(); ++fills) {
        if (!Fill(idle.back(), loop)) break;
        alSourceQueueBuffers(source, 1, &idle.back());
        idle.pop_back();
    }
    // Only what is still to be played is queued, so a source that ran dry in a long stall goes on from there.
    ALint state = AL_STOPPED, queued = 0;
    alGetSourcei(source, AL_SOURCE_STATE, &state);
    alGetSourcei(source, AL_BUFFERS_QUEUED, &queued);
    if (state != AL_PLAYING && queued > 0) alSourcePlay(source);
}

bool Stream::Fill(unsigned buffer, bool loop) {
    const int channels = reader.Channels();
    int frames = 0;
    bool rewound = false;
    while (frames < kBufferFrames) {
        const int read = reader.Read(std::span(samples).subspan(static_cast<std::size_t>(frames * channels)));
        frames += read;
        if (read > 0) {
            rewound = false;
            continue;
        }
        // At the end a loop goes on from its start within the same buffer; anything else ends here.
        if (!loop || rewound) {
            ended = true;
            break;
        }
        reader.Seek(0);
        rewound = true;
    }
    if (frames == 0) return false;
    alBufferData(buffer, channels == 1 ? AL_FORMAT_MONO16 : AL_FORMAT_STEREO16, samples.data(),
                 static_cast<ALsizei>(static_cast<std::size_t>(frames * channels) * sizeof(std::int16_t)),
                 reader.SampleRate());
    return true;
}

}  // namespace Engine
