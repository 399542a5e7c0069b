#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

/// The lists and numbers that remote values and stored texts are written in.
namespace Strings {

/// The pieces between separators, empty ones included: an empty text is one empty piece.
std::vector<std::string> Split(std::string_view text, std::string_view separator);
std::string_view Trim(std::string_view text);
/// A decimal integer with an optional sign and white space around it; nothing for any other text.
std::optional<long long> ParseLong(std::string_view text);
std::optional<int> ParseInt(std::string_view text);

}  // namespace Strings
