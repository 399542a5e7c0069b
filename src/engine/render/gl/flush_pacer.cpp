#include "engine/render/gl/flush_pacer.h"

namespace Engine::Gl {
namespace {

/// Handing a piece over this often lets the rasteriser's threads work while the next vertices are prepared.
constexpr int kTrianglesPerPiece = 7000;

}  // namespace

void FlushPacer::Drew(int count) {
    if (!software || (triangles += count) <= kTrianglesPerPiece) return;
    triangles = 0;
    glFlush();
}

void FlushPacer::Finish() {
    triangles = 0;
}

}  // namespace Engine::Gl
