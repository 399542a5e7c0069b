#pragma once

#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/audio/vorbis_reader.h"
#include "engine/jobs/job.h"

namespace Engine {

/// Music played from its file through a few device buffers, each refilled as soon as the device has played it, so that
/// less than half a second of it is ever in memory. A loop runs from its end straight into its start within one
/// buffer, with no gap. A worker decodes the next buffer while the frame goes on; a frame only hands it to the device.
class Stream {
public:
    static constexpr int kBuffers = 10;
    static constexpr int kBufferFrames = 2048;  ///< About 0.05 s: the queue outlasts a stall of 0.4 s.

    /// Opens the clip's file at `seconds` into it. Throws a `ContentError` that names the file when it cannot be read.
    Stream(const AudioClip& clip, float seconds, bool loop);
    Stream(const Stream&) = delete;
    Stream& operator=(const Stream&) = delete;
    /// Deletes the buffers, which the device's source must have let go of.
    ~Stream();

    /// Replaces on the device's source what it has played with what follows, from the start again after the end
    /// if `loop`, and starts it again if it ran dry. Throws a `ContentError` naming the file when it turns out to be
    /// damaged; what is queued still plays out.
    void Refill(unsigned source, bool loop);

private:
    /// On a worker: the next buffer's worth into `ahead`.
    void Decode(bool loop);
    void DecodeAhead(bool loop);

    VorbisReader reader;
    std::vector<unsigned> buffers;
    std::vector<unsigned> idle;  ///< Those of `buffers` that the source does not hold.
    std::vector<std::int16_t> ahead;
    int aheadFrames = 0;
    bool decodedToTheEnd = false;  ///< Nothing follows `ahead`.
    bool ended = false;            ///< All of it has been queued.
    Job decoding;                  ///< Last, so that it is done before what it uses goes.
};

}  // namespace Engine
