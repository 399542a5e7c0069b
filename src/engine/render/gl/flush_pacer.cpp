#include "engine/render/gl/flush_pacer.h"

namespace Engine::Gl {
namespace {

/// Handing a piece over this often lets the rasteriser's threads work while the next vertices are prepared.
constexpr int kTrianglesPerPiece = 7000;

}  // namespace

FlushPacer::~FlushPacer() {
    for (GLsync piece : handedOver) glDeleteSync(piece);
}

void FlushPacer::Drew(int count) {
    if (!software || (triangles += count) <= kTrianglesPerPiece) return;
    triangles = 0;
    if (handedOver.size() == kInFlight) {
        glClientWaitSync(handedOver.front(), 0, GL_TIMEOUT_IGNORED);
        glDeleteSync(handedOver.front());
        handedOver.pop_front();
    }
    handedOver.push_back(glFenceSync(GL_SYNC_GPU_COMMANDS_COMPLETE, 0));
    glFlush();
}

void FlushPacer::Finish() {
    triangles = 0;
}

}  // namespace Engine::Gl
