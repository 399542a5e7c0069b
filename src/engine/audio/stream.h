#pragma once

#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/audio/vorbis_reader.h"

namespace Engine {

/// Music played from its file through a few device buffers, each refilled as soon as the device has played it, so that
/// only half a second of it is ever in memory. A loop runs from its end straight into its start within one buffer,
/// with no gap. Its work is done on the thread of the frames: decoding a buffer takes about a tenth of a millisecond.
class Stream {
public:
    static constexpr int kBuffers = 5;
    static constexpr int kBufferFrames = 4096;  ///< About 0.09 s: the queue outlasts a stall of 0.4 s.

    /// Opens the clip's file at `seconds` into it. Throws a `ContentError` that names the file when it cannot be read.
    Stream(const AudioClip& clip, float seconds);
    Stream(const Stream&) = delete;
    Stream& operator=(const Stream&) = delete;
    /// Deletes the buffers, which the device's source must have let go of.
    ~Stream();

    /// Replaces on the device's source what it has played with what follows, from the start again after the end
    /// if `loop`, and starts it again if it ran dry. Throws a `ContentError` naming the file when it turns out to be
    /// damaged; what is queued still plays out.
    void Refill(unsigned source, bool loop);

private:
    /// Fills a buffer with what follows. Answers false when nothing does.
    bool Fill(unsigned buffer, bool loop);

    VorbisReader reader;
    std::vector<unsigned> buffers;
    std::vector<unsigned> idle;  ///< Those of `buffers` that the source does not hold.
    std::vector<std::int16_t> samples;
    bool ended = false;
};

}  // namespace Engine
