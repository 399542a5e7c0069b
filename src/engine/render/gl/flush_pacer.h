#pragma once

#include <GLES3/gl3.h>

namespace Engine::Gl {

/// Hands a software rasteriser a pass in pieces, so that its threads fill the pixels of one piece while the vertices
/// of the next are prepared. It never waits for a piece: waiting for the one before each handover kept the driver's
/// stores of binned triangles to two and resident memory 3 to 5 MB lower, but left the game's thread idle whenever
/// a piece took its threads longer than the next took to prepare, which cost the race 0.4 ms of its median frame and
/// 2 ms of its 99th percentile.
class FlushPacer {
public:
    explicit FlushPacer(bool software) : software(software) {}

    /// After each draw: once the piece holds enough triangles, hands it over.
    void Drew(int count);
    /// At the end of a pass: the next one begins a piece of its own.
    void Finish();

private:
    bool software;
    int triangles = 0;  ///< In the piece being prepared.
};

}  // namespace Engine::Gl
