#pragma once

#include <GLES3/gl3.h>

#include <deque>

namespace Engine::Gl {

/// Hands a software rasteriser a pass in pieces, so that its threads fill the pixels of one piece while the vertices
/// of the next are prepared. It waits only when two pieces handed over are still being drawn. Waiting whenever one was
/// left the game's thread idle each time a piece took the rasteriser longer than the next took to prepare, which cost
/// the race 0.4 ms of its median frame and 2 ms of its 99th percentile. Never waiting let pieces pile up when the
/// machine was busy, and the driver keeps the binned triangles of each piece in a store of its own that it keeps for
/// good: resident memory then grew by megabytes after hundreds of scenes.
class FlushPacer {
public:
    explicit FlushPacer(bool software) : software(software) {}
    FlushPacer(const FlushPacer&) = delete;
    FlushPacer& operator=(const FlushPacer&) = delete;
    ~FlushPacer();

    /// After each draw: once the piece holds enough triangles, hands it over, first waiting for the oldest of those
    /// still being drawn if there are as many as may be.
    void Drew(int count);
    /// At the end of a pass: the next one begins a piece of its own.
    void Finish();
    /// At the start of a frame, which is then cut into pieces by how many triangles the frame before had.
    void NewFrame();

private:
    static constexpr std::size_t kInFlight = 2;

    bool software;
    int triangles = 0;              ///< In the piece being prepared.
    int drawn = 0;                  ///< Triangles of this frame so far.
    bool small = false;             ///< Whether the frame before had no more triangles than a piece.
    bool handed = false;            ///< Whether a piece of this frame has been handed over.
    std::deque<GLsync> handedOver;  ///< Signalled as each piece handed over is drawn, oldest first.
};

}  // namespace Engine::Gl
