#include "engine/render/gl/flush_pacer.h"

namespace Engine::Gl {
namespace {

/// Handing a piece over this often lets the rasteriser's threads work while the next vertices are prepared.
constexpr int kTrianglesPerPiece = 7000;

}  // namespace

void FlushPacer::Drew(int count) {
    if (!software || (triangles += count) <= kTrianglesPerPiece) return;
    triangles = 0;
    GLsync previous = handedOver;
    handedOver = glFenceSync(GL_SYNC_GPU_COMMANDS_COMPLETE, 0);
    glFlush();
    if (previous) {
        glClientWaitSync(previous, 0, GL_TIMEOUT_IGNORED);
        glDeleteSync(previous);
    }
}

void FlushPacer::Finish() {
    triangles = 0;
    if (!handedOver) return;
    glClientWaitSync(handedOver, 0, GL_TIMEOUT_IGNORED);
    glDeleteSync(handedOver);
    handedOver = nullptr;
}

}  // namespace Engine::Gl
