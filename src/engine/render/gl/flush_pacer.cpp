#include "engine/render/gl/flush_pacer.h"

namespace Engine::Gl {
namespace {

/// Handing a piece over this often lets the rasteriser's threads work while the next vertices are prepared.
constexpr int kTrianglesPerPiece = 7000;
/// A frame of no more triangles would be handed over whole at its end, and the next frame's reading would wait for
/// all of it: after the frame before was as small, a first piece is handed over once it holds this many. The
/// market's median fell by 0.3 ms and its 99th percentile by 0.4. Handed over as early in every frame, a first piece
/// had made the climb and the car race slower.
constexpr int kFirstOfFewTriangles = 4000;

}  // namespace

FlushPacer::~FlushPacer() {
    for (GLsync piece : handedOver) glDeleteSync(piece);
}

void FlushPacer::Drew(int count) {
    drawn += count;
    const int piece = small && !handed ? kFirstOfFewTriangles : kTrianglesPerPiece;
    if (!software || (triangles += count) <= piece) return;
    triangles = 0;
    handed = true;
    if (handedOver.size() == kInFlight) {
        glClientWaitSync(handedOver.front(), 0, GL_TIMEOUT_IGNORED);
        glDeleteSync(handedOver.front());
        handedOver.pop_front();
    }
    handedOver.push_back(glFenceSync(GL_SYNC_GPU_COMMANDS_COMPLETE, 0));
    glFlush();
}

void FlushPacer::NewFrame() {
    small = drawn <= kTrianglesPerPiece;
    drawn = 0;
    handed = false;
}

void FlushPacer::Finish() {
    triangles = 0;
}

}  // namespace Engine::Gl
