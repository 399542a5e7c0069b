/*
 * Keeps meshes on the graphics card and draws them as indexed triangles. The constructor records
 * the vertex layout once in a vertex array, so that a draw need only bind that array. `Gl::Draw`
 * makes the card's copy anew when its handles went stale with their session, and uploads only when
 * the mesh's revision differs from the one last sent. An upload settles the width of the indices,
 * which later draws need both to name their type and to find their place in the buffer.
 */
#include "engine/render/gl/gpu_mesh.h"

#include <array>
#include <cstddef>
#include <vector>

namespace Engine {
namespace {

constexpr std::array<GpuMesh::Attribute, 5> kVertexAttributes{{
    {3, GL_FLOAT, offsetof(Vertex, position)},
    {3, GL_FLOAT, offsetof(Vertex, normal)},
    {2, GL_FLOAT, offsetof(Vertex, uv)},
    {4, GL_UNSIGNED_BYTE, offsetof(Vertex, color)},
    {4, GL_UNSIGNED_BYTE, offsetof(Vertex, finish)},
}};

/// Meshes of no more vertices than this are indexed in 16 bits.
constexpr std::size_t kShortIndexed = 65536;

/// Where indices are narrowed on their way to the card, kept for the next mesh.
std::vector<std::uint16_t>& NarrowIndices() {
    // Static, so that its capacity lasts from one upload to the next. All callers share it, so its
    // contents hold only until the next narrowing.
    static std::vector<std::uint16_t> narrow;
    return narrow;
}

/// GL takes offsets into its buffers in the guise of pointers.
const void* BufferOffset(std::size_t bytes) {
    return reinterpret_cast<const void*>(bytes);  // NOLINT(performance-no-int-to-ptr)
}

}  // namespace

GpuMesh::GpuMesh(std::span<const Attribute> attributes, std::size_t stride) : stride(stride) {
    glBindVertexArray(layout);
    glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer);
    // This binding is stored in the vertex array, unlike that of GL_ARRAY_BUFFER, so `Upload`
    // reaches `indexBuffer` by binding `layout` alone.
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indexBuffer);
    for (GLuint location = 0; location < attributes.size(); ++location) {
        const Attribute& attribute = attributes[location];
        glEnableVertexAttribArray(location);
        glVertexAttribPointer(location, attribute.components, attribute.type, attribute.type == GL_UNSIGNED_BYTE,
                              static_cast<GLsizei>(stride), BufferOffset(attribute.offset));
    }
}

void GpuMesh::Upload(std::span<const std::byte> vertices, std::span<const std::uint32_t> indices, GLenum usage) {
    glBindVertexArray(layout);
    glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices.size()), vertices.data(), usage);
    // A software rasteriser reads the indices on the game's thread: in 16 bits they took 0.1 ms off the race's frame.
    indexType = vertices.size() / stride <= kShortIndexed ? GL_UNSIGNED_SHORT : GL_UNSIGNED_INT;
    if (indexType == GL_UNSIGNED_INT) {
        glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indices.size_bytes()), indices.data(), usage);
        return;
    }
    std::vector<std::uint16_t>& narrow = NarrowIndices();
    // Nothing is lost as long as each index names an uploaded vertex: with 65536 vertices the
    // highest index is 65535.
    narrow.assign(indices.begin(), indices.end());
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(narrow.size() * sizeof(std::uint16_t)), narrow.data(),
                 usage);
}

int GpuMesh::DrawIndices(std::size_t first, std::size_t count) const {
    const std::size_t size = indexType == GL_UNSIGNED_SHORT ? sizeof(std::uint16_t) : sizeof(std::uint32_t);
    // `first` counts indices, not bytes: 6 starts at byte 12 in 16 bits and at byte 24 in 32.
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(count), indexType, BufferOffset(first * size));
    return static_cast<int>(count / 3);
}

int Gl::Draw(const Mesh& mesh) {
    if (!mesh.gpu || mesh.gpu->layout.IsStale())
        mesh.gpu = std::make_shared<GpuMesh>(kVertexAttributes, sizeof(Vertex));
    GpuMesh& gpu = *mesh.gpu;
    const MeshData& data = mesh.Geometry();
    if (gpu.revision != mesh.Revision()) {
        // The revision is still 0 at the first upload, which is taken to be the last; a mesh sent
        // again is expected to go on changing.
        gpu.Upload(std::as_bytes(std::span(data.vertices)), data.indices,
                   gpu.revision ? GL_STREAM_DRAW : GL_STATIC_DRAW);
        gpu.revision = mesh.Revision();
    }
    // `Upload` has bound it already, but an unchanged mesh skips that.
    glBindVertexArray(gpu.layout);
    return gpu.DrawIndices(0, data.indices.size());
}

void Gl::DrawScreen() {
    glBindVertexArray(0);
    glDrawArrays(GL_TRIANGLES, 0, 3);
}

}  // namespace Engine
