/*
 * Turns the nested chunks of a model file into a tree of typed objects. `ParseChunk` reads a
 * header, looks its id up in `kKinds` to make the right class, has `ParseChunks` build the
 * children, then lets the chunk decode its own content; the two functions call each other down the
 * tree. Kinds made as plain `Chunk` keep their raw content undecoded. A fault at any depth throws
 * out of the whole parse.
 */
#include "voxel/reader/chunks.h"

#include <fmt/format.h>

#include "voxel/reader/errors.h"

namespace Cubeloom {
namespace {

using namespace Chunks;
using Exceptions::InvalidDataException;

/// Real files are two levels deep; the bound keeps a hostile one off the end of the stack.
constexpr int kMaxDepth = 64;

template <class T>
std::unique_ptr<Chunk> Make() {
    return std::make_unique<T>();
}

// `make` lets a chunk be created from its id alone, and `name` is what `ToString` prints.
struct Kind {
    std::string_view id;
    std::string_view name;
    std::unique_ptr<Chunk> (*make)();
};

/// In the order of `ChunkType`.
constexpr Kind kKinds[] = {
    {"MAIN", "Main", Make<Chunk>},
    {"PACK", "Pack", Make<PackChunk>},
    {"SIZE", "Size", Make<SizeChunk>},
    {"XYZI", "Voxel", Make<VoxelChunk>},
    {"RGBA", "Palette", Make<PaletteChunk>},
    {"MATT", "MaterialOld", Make<Chunk>},
    {"MATL", "MaterialNew", Make<Chunk>},
    {"nTRN", "TransformNode", Make<TransformNodeChunk>},
    {"nGRP", "GroupNode", Make<GroupNodeChunk>},
    {"nSHP", "ShapeNode", Make<ShapeNodeChunk>},
    {"LAYR", "Layer", Make<Chunk>},
    {"rOBJ", "Object", Make<Chunk>},
    {"rCAM", "Camera", Make<Chunk>},
    {"NOTE", "Note", Make<Chunk>},
    {"IMAP", "IndexMap", Make<Chunk>},
};

// The enumerator's value is the index, so a kind added to `ChunkType` must take the same place in
// the table.
const Kind& KindOf(ChunkType type) {
    return kKinds[static_cast<int>(type)];
}

std::unique_ptr<Chunk> ParseChunk(FormatParser& parser, int depth);

// Each chunk takes at least the 12 bytes of its header, so the offset always advances and the loop
// ends. Empty data gives an empty list, while a tail shorter than a header throws.
std::vector<std::unique_ptr<Chunk>> ParseChunks(Bytes data, int depth) {
    FormatParser parser(data);
    std::vector<std::unique_ptr<Chunk>> chunks;
    while (parser.CurrentOffset() < data.size()) chunks.push_back(ParseChunk(parser, depth));
    return chunks;
}

std::unique_ptr<Chunk> ParseChunk(FormatParser& parser, int depth) {
    if (depth > kMaxDepth) throw InvalidDataException("the chunks are nested too deeply");
    const std::size_t start = parser.CurrentOffset();
    const ChunkType type = ChunkTypeMapping::GetChunkId(parser.ParseString(4));
    // Both sizes come before either block. Each is checked by itself here, and `ParseBytes` then
    // makes sure that the two blocks fit together.
    const std::size_t contentBytes = parser.ParseCount(1);
    const std::size_t childBytes = parser.ParseCount(1);
    const Bytes content = parser.ParseBytes(contentBytes);
    const Bytes children = parser.ParseBytes(childBytes);

    auto chunk = KindOf(type).make();
    chunk->Type = type;
    // `content` is only a view of the caller's bytes, so the chunk takes a copy that can outlive
    // them.
    chunk->Content.assign(content.begin(), content.end());
    // Measured before the next chunk is read: 4 bytes of content and no children give 12 + 4 = 16.
    chunk->TotalBytes = parser.CurrentOffset() - start;
    chunk->Children = ParseChunks(children, depth + 1);
    // A parser over the content alone keeps a wrong count inside it from reading on into the
    // children or the next chunk.
    FormatParser fields(content);
    chunk->Decode(fields);
    return chunk;
}

std::optional<std::string> Find(const Dictionary& attributes, std::string_view key) {
    const auto found = attributes.find(key);
    return found == attributes.end() ? std::nullopt : std::optional(found->second);
}

// A missing key leaves that field of the frame at its default.
Frame ParseFrame(const Dictionary& attributes) {
    Frame frame;
    if (const auto text = Find(attributes, "_r")) {
        // Text that is no integer becomes -1, so the range check below rejects it as well.
        const int rotation = ParseDecimal(*text).value_or(-1);
        if (rotation < 0 || rotation > 255) throw InvalidDataException("a frame's rotation is not a byte");
        frame.Rotation = static_cast<std::uint8_t>(rotation);
    }
    if (const auto text = Find(attributes, "_t")) {
        const auto pieces = Split(*text, ' ');
        for (int axis = 0; axis < 3; ++axis) {
            // A missing piece and an unreadable one fail alike. Two spaces in a row make an empty
            // piece, so "1  2 3" is rejected.
            const auto value = axis < std::ssize(pieces) ? ParseDecimal(pieces[axis]) : std::nullopt;
            if (!value) throw InvalidDataException("a frame's translation is not three integers");
            frame.Translation[axis] = static_cast<float>(*value);
        }
    }
    return frame;
}

}  // namespace

ChunkType ChunkTypeMapping::GetChunkId(std::string_view chunkType) {
    for (int i = 0; i < std::ssize(kKinds); ++i) {
        if (kKinds[i].id == chunkType) return static_cast<ChunkType>(i);
    }
    // The id comes from the file, and the message goes to a terminal.
    std::string shown(chunkType);
    // Where `char` is signed, bytes from 128 up are negative and fail the first test; where it is
    // unsigned, they fail the second.
    std::ranges::replace_if(
        shown, [](char c) { return c < ' ' || c > '~'; }, '?');
    throw std::out_of_range("Could not resolve '" + shown +
                            "' to an internal chunk type. Has the file format changed?");
}

std::unique_ptr<Chunk> ChunkFactory::Parse(Bytes data) {
    // An empty span without a pointer is reported as null, because this test comes first.
    if (!data.data()) throw std::invalid_argument("data is null!");
    if (data.empty()) throw std::invalid_argument("data is empty!");
    FormatParser parser(data);
    return ParseChunk(parser, 0);
}

// Unlike `Parse`, this accepts empty data, since a chunk may have no children.
std::vector<std::unique_ptr<Chunk>> ChunkFactory::GetChunks(Bytes data) {
    return ParseChunks(data, 0);
}

std::string Chunk::ToString() const {
    return fmt::format("Id: {}, Content Length: {}, Children Length: {}", KindOf(Type).name, Content.size(),
                       Children.size());
}

std::vector<const Chunk*> Chunk::GetChildren(ChunkType type) const {
    // Asking for the base class returns every child, which `Type` then narrows down. Kinds such as
    // `Layer` and `Note` share the class `Chunk`, so the template alone can't tell them apart.
    auto found = GetChildren<Chunk>();
    std::erase_if(found, [type](const Chunk* child) { return child->Type != type; });
    return found;
}

std::string SizeChunk::ToString() const {
    return fmt::format("{}, {}", Chunk::ToString(), Cubeloom::ToString(Size));
}

std::string VoxelChunk::ToString() const {
    return fmt::format("{}, Voxel Count: {}", Chunk::ToString(), Voxels.size());
}

// The id and the attributes lead the content of a node, so the subclasses must call this before
// they read their own fields.
void NodeChunk::Decode(FormatParser& content) {
    NodeId = content.ParseInt32();
    Attributes = content.ParseDictionary();
}

void TransformNodeChunk::Decode(FormatParser& content) {
    NodeChunk::Decode(content);
    Name = Find(Attributes, "_name");
    // A missing attribute compares unequal to "1", so the node counts as visible.
    IsHidden = Find(Attributes, "_hidden") == "1";
    ChildNodeId = content.ParseInt32();
    ReservedId = content.ParseInt32();
    LayerId = content.ParseInt32();
    // A frame is a dictionary, and even an empty one takes the 4 bytes of its pair count.
    Frames.resize(content.ParseCount(4));
    for (Frame& frame : Frames) frame = ParseFrame(content.ParseDictionary());
}

void GroupNodeChunk::Decode(FormatParser& content) {
    NodeChunk::Decode(content);
    ChildrenNodes.resize(content.ParseCount(4));
    for (int& id : ChildrenNodes) id = content.ParseInt32();
}

void ShapeNodeChunk::Decode(FormatParser& content) {
    NodeChunk::Decode(content);
    // A model takes at least 8 bytes: 4 for its id and 4 for the pair count of its dictionary.
    Models.resize(content.ParseCount(8));
    for (int& id : Models) {
        id = content.ParseInt32();
        // The attributes are dropped, but they must be read to reach the next id.
        content.ParseDictionary();
    }
}

}  // namespace Cubeloom
