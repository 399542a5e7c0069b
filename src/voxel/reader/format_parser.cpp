/*
 * Reads little-endian numbers, text and records from a span of bytes, and holds the text helpers
 * for attribute values. The parser's reads all end in `ParseBytes`, the one place that checks the
 * bounds and moves the offset, so a value cut short throws.
 */
#include "voxel/reader/format_parser.h"

#include <fmt/format.h>

#include <charconv>

#include "voxel/reader/errors.h"

namespace Cubeloom {

using Exceptions::InvalidDataException;

Bytes FormatParser::ParseBytes(std::size_t count) {
    // The offset never passes the size, so this can't wrap. Comparing `count` with what is left
    // also avoids a sum that could overflow.
    const std::size_t left = data.size() - currentOffset;
    if (count > left) throw InvalidDataException(fmt::format("{} bytes are needed where {} are left", count, left));
    currentOffset += count;
    return data.subspan(currentOffset - count, count);
}

int FormatParser::ParseInt32() {
    const Bytes bytes = ParseBytes(4);
    // The lowest byte comes first: 44, 1, 0, 0 gives 44 + 256 = 300. Four bytes of 255 give -1.
    return static_cast<int>(bytes[0] | bytes[1] << 8 | bytes[2] << 16 | static_cast<std::uint32_t>(bytes[3]) << 24);
}

std::size_t FormatParser::ParseCount(std::size_t leastBytesEach) {
    const int count = ParseInt32();
    const std::size_t left = data.size() - currentOffset;
    // Dividing avoids a product that could overflow: with 10 bytes left and 4 for each record, at
    // most 2 pass. `leastBytesEach` must not be 0.
    if (count < 0 || static_cast<std::size_t>(count) > left / leastBytesEach) {
        throw InvalidDataException(fmt::format("a count of {} does not fit the {} bytes left", count, left));
    }
    return count;
}

std::string FormatParser::ParseString(std::size_t length) {
    const Bytes bytes = ParseBytes(length);
    return {bytes.begin(), bytes.end()};
}

Vec3 FormatParser::ParseVector3() {
    Vec3 vector;
    for (int axis = 0; axis < 3; ++axis) vector[axis] = static_cast<float>(ParseInt32());
    return vector;
}

RawVoxel FormatParser::ParseRawVoxel() {
    const Bytes bytes = ParseBytes(4);
    return {Vec3(bytes[0], bytes[1], bytes[2]), bytes[3]};
}

std::vector<RawVoxel> FormatParser::ParseRawVoxels(std::size_t count) {
    // All the bytes are claimed before the vector is allocated, so a count that is too large
    // throws first. The count should come from `ParseCount(4)`, which also keeps the product from
    // wrapping.
    FormatParser records(ParseBytes(count * 4));
    std::vector<RawVoxel> voxels(count);
    for (RawVoxel& voxel : voxels) voxel = records.ParseRawVoxel();
    return voxels;
}

Color32 FormatParser::ParseColor() {
    const Bytes bytes = ParseBytes(4);
    return {bytes[0], bytes[1], bytes[2], bytes[3]};
}

std::array<Color32, kPaletteSize> FormatParser::ParseColors() {
    std::array<Color32, kPaletteSize> colors;
    for (Color32& color : colors) color = ParseColor();
    return colors;
}

Dictionary FormatParser::ParseDictionary() {
    Dictionary pairs;
    // A pair takes at least 8 bytes, the two lengths of an empty key and an empty value.
    for (std::size_t left = ParseCount(8); left > 0; --left) {
        // The key is read in a statement of its own because C++ does not fix the order in which
        // arguments are evaluated.
        std::string key = ParseStringAuto();
        if (!pairs.emplace(std::move(key), ParseStringAuto()).second) {
            throw InvalidDataException("an attribute is given twice");
        }
    }
    return pairs;
}

std::optional<int> ParseDecimal(std::string_view text) {
    constexpr std::string_view kWhiteSpace = " \t\n\v\f\r";
    const std::size_t first = text.find_first_not_of(kWhiteSpace);
    if (first == std::string_view::npos) return std::nullopt;
    text = text.substr(first, text.find_last_not_of(kWhiteSpace) + 1 - first);
    // `from_chars` takes a minus but no plus, so the plus is removed here. In "+-5" it stays, so
    // that the text is refused rather than read as -5.
    if (text.starts_with('+') && !text.starts_with("+-")) text.remove_prefix(1);

    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The end must be reached, so "12x" gives nothing, and neither does a number too large for an
    // `int`.
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

// The pieces are views into `text`, whose characters must outlive them. Splitting "a,,b" at commas
// gives "a", "" and "b", and empty text gives one empty piece.
std::vector<std::string_view> Split(std::string_view text, char separator) {
    std::vector<std::string_view> pieces;
    for (std::size_t end = text.find(separator); end != std::string_view::npos; end = text.find(separator)) {
        pieces.push_back(text.substr(0, end));
        text.remove_prefix(end + 1);
    }
    pieces.push_back(text);
    return pieces;
}

}  // namespace Cubeloom
