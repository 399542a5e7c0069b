#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "voxel/reader/model.h"

namespace Cubeloom {

using Bytes = std::span<const std::uint8_t>;
using Dictionary = std::map<std::string, std::string, std::less<>>;

/// Reads the format's values one after another. A read beyond the bytes present throws `InvalidDataException`.
class FormatParser {
public:
    explicit FormatParser(Bytes data) : data(data) {}

    std::size_t CurrentOffset() const { return currentOffset; }

    std::uint8_t ParseByte() { return ParseBytes(1)[0]; }
    Bytes ParseBytes(std::size_t count);
    int ParseInt8() { return ParseByte(); }
    int ParseInt32();
    /// The number of records that follow. It is checked against the bytes left, so it is safe to allocate by.
    std::size_t ParseCount(std::size_t leastBytesEach);
    std::string ParseString(std::size_t length);
    /// A length, then that many characters.
    std::string ParseStringAuto() { return ParseString(ParseCount(1)); }
    Vec3 ParseVector3();
    RawVoxel ParseRawVoxel();
    std::vector<RawVoxel> ParseRawVoxels(std::size_t count);
    Color32 ParseColor();
    std::array<Color32, kPaletteSize> ParseColors();
    Dictionary ParseDictionary();

private:
    Bytes data;
    std::size_t currentOffset = 0;
};

/// A decimal integer with an optional sign and optional white space around it; nothing for any other text.
std::optional<int> ParseDecimal(std::string_view text);
/// The pieces between separators, empty ones included.
std::vector<std::string_view> Split(std::string_view text, char separator);

}  // namespace Cubeloom
