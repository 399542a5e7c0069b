#pragma once

#include <memory>
#include <string_view>

#include "engine/render/picture.h"

namespace Engine {

/// Reads the frames of an Ogg Theora file, one after the other.
class VideoDecoder {
public:
    /// Null when the bytes are not a clip with at least one frame.
    static std::unique_ptr<VideoDecoder> Open(std::string_view bytes);
    ~VideoDecoder();

    int FrameCount() const;
    double FramesPerSecond() const;
    /// Going back decodes again from the start.
    Picture Frame(int index);

private:
    struct State;

    VideoDecoder();

    std::unique_ptr<State> state;
};

}  // namespace Engine
