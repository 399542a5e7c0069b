/*
 * These helpers build the bytes of a file from the inside out: numbers and maps form the content
 * of chunks, chunks form models and nodes, and File wraps them with a header and a palette.
 * Nothing is checked, which lets tests write faulty files with the same calls.
 */
#pragma once

#include <string>
#include <utility>
#include <vector>

/// Spells out `.vox` files chunk by chunk, sound or not.
namespace Vox {

using Pairs = std::vector<std::pair<std::string, std::string>>;

// The numbers are copied in the machine's byte order, while the format is little-endian, so this
// relies on a little-endian machine.
inline std::string Ints(const std::vector<int>& values) {
    return {reinterpret_cast<const char*>(values.data()), values.size() * sizeof(int)};
}

inline std::string Length(const auto& list) {
    return Ints({static_cast<int>(list.size())});
}

inline std::string Map(const Pairs& pairs = {}) {
    std::string bytes = Length(pairs);
    for (const auto& [key, value] : pairs) bytes += Length(key) + key + Length(value) + value;
    return bytes;
}

inline std::string Chunk(const std::string& id, const std::string& content, const std::string& children = "") {
    // Both lengths stand before the content, and the children follow it.
    return id + Length(content) + Length(children) + content + children;
}

constexpr int Record(int x, int y, int z, int color = 1) {
    // One byte each, with x lowest: Record(1, 2, 3, 1) is 0x01030201.
    return x | y << 8 | z << 16 | color << 24;
}

inline std::string Block(const std::vector<int>& size, const std::vector<int>& records) {
    return Chunk("SIZE", Ints(size)) + Chunk("XYZI", Length(records) + Ints(records));
}

inline std::string Transform(int id, int child, const Pairs& frame = {}, const Pairs& attributes = {}) {
    return Chunk("nTRN", Ints({id}) + Map(attributes) + Ints({child, -1, 0, 1}) + Map(frame));
}

inline std::string Group(int id, const std::vector<int>& children) {
    return Chunk("nGRP", Ints({id}) + Map() + Length(children) + Ints(children));
}

inline std::string Shape(int id, const std::vector<int>& models) {
    std::string records;
    for (const int model : models) records += Ints({model}) + Map();
    return Chunk("nSHP", Ints({id}) + Map() + Length(models) + records);
}

/// A transform over a shape of these models.
inline std::string Show(const std::vector<int>& models) {
    // Other nodes in the same file must not use the ids 100 and 101.
    return Transform(100, 101) + Shape(101, models);
}

/// Colour 1 is (255, 128, 0, 255) and colour 2 is (200, 100, 50, 0).
inline std::string File(const std::string& chunks) {
    // The length is given because the text contains zero bytes, at the first of which a plain C
    // string would end.
    std::string colors("\xff\x80\x00\xff\xc8\x64\x32\x00", 8);
    // 256 colours of four bytes; the rest become zero.
    colors.resize(1024);
    return "VOX " + Ints({150}) + Chunk("MAIN", "", chunks + Chunk("RGBA", colors));
}

}  // namespace Vox
