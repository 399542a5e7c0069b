#pragma once

#include <GLES3/gl3.h>

namespace Engine::Gl {

/// Hands a software rasteriser a pass in pieces, so that its threads fill the pixels of one piece while the vertices
/// of the next are prepared. It lets the driver hold at most one piece besides the one being prepared: a longer queue
/// overlaps no further, and the driver keeps the binned triangles of each piece in a store of its own, which it empties
/// only when it takes that store up again. With pieces piling up, which stores stayed full depended on the timing of
/// its threads, and resident memory wandered by up to 4 MB from one reading to the next.
class FlushPacer {
public:
    explicit FlushPacer(bool software) : software(software) {}
    FlushPacer(const FlushPacer&) = delete;
    FlushPacer& operator=(const FlushPacer&) = delete;
    ~FlushPacer() { Finish(); }

    /// After each draw: once the piece holds enough triangles, hands it over, then waits for the one before.
    void Drew(int count);
    /// At the end of a pass: waits for the last piece handed over, so that the next pass begins with one at most.
    void Finish();

private:
    bool software;
    int triangles = 0;            ///< In the piece being prepared.
    GLsync handedOver = nullptr;  ///< Signalled once the last piece handed over is drawn.
};

}  // namespace Engine::Gl
