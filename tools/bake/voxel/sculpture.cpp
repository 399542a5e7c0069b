/*
 * Writes a sculpture in two formats: a MagicaVoxel file, and a text that groups its filled cells
 * into bricks. The first is a tree of chunks, put together as strings from the inside out, because
 * a chunk starts with the lengths of what it holds. Both walk the cells in index order and skip
 * the empty ones.
 */
#include "bake/voxel/sculpture.h"

#include <fmt/format.h>

#include <map>

namespace Bake {
namespace {

constexpr int kVersion = 150;
constexpr std::size_t kPaletteSize = 256;

std::string Ints(std::initializer_list<int> values) {
    std::string bytes;
    for (const int value : values) {
        // Lowest byte first, as the format wants: 300 becomes 2C 01 00 00.
        for (int shift = 0; shift < 32; shift += 8) bytes += static_cast<char>(value >> shift);
    }
    return bytes;
}

int Length(const std::string& bytes) {
    return static_cast<int>(bytes.size());
}

std::string Attribute(const std::string& key, const std::string& value) {
    // A dictionary of one entry: the leading 1 is the number of pairs, and each string follows its
    // length.
    return Ints({1, Length(key)}) + key + Ints({Length(value)}) + value;
}

std::string Chunk(const char* id, const std::string& content, const std::string& children = {}) {
    return id + Ints({Length(content), Length(children)}) + content + children;
}

std::string VoxelChunk(const Sculpture& sculpture) {
    std::string records;
    for (int index = 0; index < std::ssize(sculpture.cells); ++index) {
        if (!sculpture.cells[index]) continue;
        // A coordinate gets one byte, so no side may be longer than 256.
        for (const int coordinate : sculpture.CellAt(index)) records += static_cast<char>(coordinate);
        records += static_cast<char>(sculpture.cells[index]);
    }
    return Chunk("XYZI", Ints({Length(records) / 4}) + records);
}

std::string PaletteChunk(std::vector<std::uint32_t> palette) {
    // The format counts colours from 1, so the first entry here is colour 1. Unused entries become
    // black.
    palette.resize(kPaletteSize);
    std::string records;
    for (const std::uint32_t rgb : palette) {
        records += {static_cast<char>(rgb >> 16), static_cast<char>(rgb >> 8), static_cast<char>(rgb), '\xff'};
    }
    return Chunk("RGBA", records);
}

/// A root transform over a group, which holds one named transform over the shape.
std::string SceneGraph(const std::string& name, int height) {
    // The values are the ids by which the nodes name their children. The named transform lifts the
    // model by half its height, as the format places a model by its middle: a height of 20 gives
    // "0 0 10", and the base stands on the ground.
    enum Node { kRoot, kGroup, kPlacement, kShape };
    constexpr int kNoAttributes = 0, kUnused = -1, kOne = 1;
    return Chunk("nTRN", Ints({kRoot, kNoAttributes, kGroup, kUnused, kUnused, kOne, kNoAttributes})) +
           Chunk("nGRP", Ints({kGroup, kNoAttributes, kOne, kPlacement})) +
           Chunk("nTRN", Ints({kPlacement}) + Attribute("_name", name) + Ints({kShape, kUnused, 0, kOne}) +
                             Attribute("_t", fmt::format("0 0 {}", height / 2))) +
           Chunk("nSHP", Ints({kShape, kNoAttributes, kOne, 0, kNoAttributes}));
}

}  // namespace

std::string WriteVoxFile(const Sculpture& sculpture, const std::string& name) {
    const auto [x, y, z] = sculpture.size;
    const std::string chunks =
        Chunk("SIZE", Ints({x, y, z})) + VoxelChunk(sculpture) + SceneGraph(name, z) + PaletteChunk(sculpture.palette);
    return "VOX " + Ints({kVersion}) + Chunk("MAIN", {}, chunks);
}

std::string WriteFragmentFile(const Sculpture& sculpture, int edge) {
    // Ordered by course, then y, then x, so the same sculpture gives the same text.
    std::map<Cell, std::vector<int>> bricks;
    for (int index = 0; index < std::ssize(sculpture.cells); ++index) {
        if (!sculpture.cells[index]) continue;
        const auto [x, y, z] = sculpture.CellAt(index);
        const int course = z / edge;
        // Odd courses shift by half a brick, so that joints do not line up. With an edge of 4, x =
        // 2 falls in brick 0 of an even course, but in (2 + 2) / 4 = 1 of an odd one. The edge
        // must not be 0.
        const int bond = course % 2 * (edge / 2);
        bricks[{course, (y + bond) / edge, (x + bond) / edge}].push_back(index);
    }
    std::vector<std::string> fragments;
    // The numbers are positions among all cells, empty ones included. Commas part the cells of a
    // brick, semicolons the bricks.
    for (const auto& [place, cells] : bricks) fragments.push_back(fmt::to_string(fmt::join(cells, ",")));
    return fmt::to_string(fmt::join(fragments, ";"));
}

}  // namespace Bake
