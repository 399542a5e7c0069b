#pragma once

#include <GLES3/gl3.h>

#include "engine/render/texture.h"

namespace Engine::Gl {

/// In the stencil, the pixels that a camera left out, since something drawn later paints over them.
inline constexpr GLint kLeftOutMark = 0xff;

inline void Switch(GLenum capability, bool on) {
    (on ? glEnable : glDisable)(capability);
}

inline void SetViewport(PixelRegion region) {
    glViewport(region.min.x, region.min.y, region.Size().x, region.Size().y);
}

inline void SetScissor(PixelRegion region) {
    glScissor(region.min.x, region.min.y, region.Size().x, region.Size().y);
}

/// Like every colour on the graphics card, this one is multiplied by its alpha.
inline void SetClearColor(Color color) {
    glClearColor(color.r * color.a, color.g * color.a, color.b * color.a, color.a);
}

/// Makes the triangles that are clockwise before `matrix` moves them the front ones.
inline void SetWinding(const Mat4& matrix) {
    glFrontFace(glm::determinant(Mat3(matrix)) < 0 ? GL_CCW : GL_CW);
}

}  // namespace Engine::Gl
