#pragma once

#include <span>

#include "engine/render/gl/handle.h"
#include "engine/render/mesh.h"

namespace Engine {

/// Vertices and indices on the graphics card.
struct GpuMesh {
    /// One input of a vertex shader. Bytes are read as 0 to 1.
    struct Attribute {
        int components;
        GLenum type;
        std::size_t offset;
    };

    /// The attributes take their locations in the order given.
    GpuMesh(std::span<const Attribute> attributes, std::size_t stride);

    /// Leaves the mesh bound. Indices are sent in 16 bits where the vertices are few enough.
    void Upload(std::span<const std::byte> vertices, std::span<const std::uint32_t> indices, GLenum usage);
    /// Draws triangles of the mesh, which must be bound, and returns their number.
    int DrawIndices(std::size_t first, std::size_t count) const;

    Gl::Handle layout{Gl::Handle::Kind::VertexArray};
    Gl::Handle vertexBuffer{Gl::Handle::Kind::Buffer};
    Gl::Handle indexBuffer{Gl::Handle::Kind::Buffer};
    std::uint64_t revision = 0;

private:
    std::size_t stride;
    GLenum indexType = GL_UNSIGNED_INT;
};

namespace Gl {

/// Draws a whole mesh, sending it first if it has changed, and returns the number of its triangles.
int Draw(const Mesh& mesh);
/// Draws one triangle over the whole viewport, for a vertex shader that calls `ScreenCorner`.
void DrawScreen();

}  // namespace Gl
}  // namespace Engine
