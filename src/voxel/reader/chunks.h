#pragma once

#include <memory>

#include "voxel/reader/format_parser.h"

namespace Cubeloom {

enum class ChunkType {
    Main,
    Pack,
    Size,
    Voxel,
    Palette,
    MaterialOld,
    MaterialNew,
    TransformNode,
    GroupNode,
    ShapeNode,
    Layer,
    Object,
    Camera,
    Note,
    IndexMap,
};

namespace Chunks {

/// A node of the file's tree. Kinds whose content means something to us decode it in a subclass.
struct Chunk {
    ChunkType Type = ChunkType::Main;
    std::vector<std::uint8_t> Content;
    std::vector<std::unique_ptr<Chunk>> Children;
    std::size_t TotalBytes = 0;  ///< Header, content and children.

    virtual ~Chunk() = default;
    virtual void Decode(FormatParser& /*content*/) {}
    virtual std::string ToString() const;

    /// The children of class `T`, in file order.
    template <class T>
    std::vector<const T*> GetChildren() const {
        std::vector<const T*> found;
        for (const auto& child : Children) {
            if (const auto* typed = dynamic_cast<const T*>(child.get())) found.push_back(typed);
        }
        return found;
    }

    template <class T>
    const T* GetChild() const {
        const auto found = GetChildren<T>();
        return found.empty() ? nullptr : found.front();
    }

    std::vector<const Chunk*> GetChildren(ChunkType type) const;
};

struct PackChunk final : Chunk {
    int ModelCount = 0;

    void Decode(FormatParser& content) override { ModelCount = content.ParseInt32(); }
};

struct SizeChunk final : Chunk {
    Vec3 Size{0};

    void Decode(FormatParser& content) override { Size = content.ParseVector3(); }
    std::string ToString() const override;
};

struct VoxelChunk final : Chunk {
    std::vector<RawVoxel> Voxels;

    void Decode(FormatParser& content) override { Voxels = content.ParseRawVoxels(content.ParseCount(4)); }
    std::string ToString() const override;
};

struct PaletteChunk final : Chunk {
    std::array<Color32, kPaletteSize> Colors;

    void Decode(FormatParser& content) override { Colors = content.ParseColors(); }
};

/// A node of the scene graph.
struct NodeChunk : Chunk {
    int NodeId = 0;
    Dictionary Attributes;

    void Decode(FormatParser& content) override;
};

struct TransformNodeChunk final : NodeChunk {
    std::optional<std::string> Name;
    bool IsHidden = false;
    int ChildNodeId = 0;
    int ReservedId = 0;
    int LayerId = 0;
    std::vector<Frame> Frames;

    std::size_t FrameCount() const { return Frames.size(); }
    void Decode(FormatParser& content) override;
};

struct GroupNodeChunk final : NodeChunk {
    std::vector<int> ChildrenNodes;

    std::size_t ChildrenCount() const { return ChildrenNodes.size(); }
    void Decode(FormatParser& content) override;
};

struct ShapeNodeChunk final : NodeChunk {
    std::vector<int> Models;  ///< Model ids.

    std::size_t ModelCount() const { return Models.size(); }
    void Decode(FormatParser& content) override;
};

}  // namespace Chunks

namespace ChunkTypeMapping {
/// The kind of chunk that four characters stand for. Throws `std::out_of_range` for an unknown id.
ChunkType GetChunkId(std::string_view chunkType);
}  // namespace ChunkTypeMapping

namespace ChunkFactory {
/// The chunk at the start of `data`, with all that is nested in it.
std::unique_ptr<Chunks::Chunk> Parse(Bytes data);
/// The chunks laid one after another in `data`, as the children of a chunk are.
std::vector<std::unique_ptr<Chunks::Chunk>> GetChunks(Bytes data);
}  // namespace ChunkFactory

}  // namespace Cubeloom
