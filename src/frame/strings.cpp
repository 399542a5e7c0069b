/*
 * Cuts text into pieces and reads whole numbers from it, answering with nothing instead of
 * throwing when the text is no number. `ParseInt` narrows what `ParseLong` read, and `ParseLong`
 * trims first, so both accept blanks around the digits.
 */
#include "frame/strings.h"

#include <charconv>
#include <utility>

namespace Strings {

std::vector<std::string> Split(std::string_view text, std::string_view separator) {
    std::vector<std::string> pieces;
    // An empty separator would be found at 0 forever, so it skips the loop and the text stays
    // whole.
    for (auto end = text.find(separator); !separator.empty() && end != text.npos; end = text.find(separator)) {
        pieces.emplace_back(text.substr(0, end));
        text.remove_prefix(end + separator.size());
    }
    pieces.emplace_back(text);
    return pieces;
}

std::string_view Trim(std::string_view text) {
    constexpr std::string_view kWhiteSpace = " \t\n\v\f\r";
    const auto first = text.find_first_not_of(kWhiteSpace);
    return first == text.npos ? "" : text.substr(first, text.find_last_not_of(kWhiteSpace) - first + 1);
}

std::optional<long long> ParseLong(std::string_view text) {
    text = Trim(text);
    // `from_chars` accepts a minus but no plus; "+-5" keeps its plus and so fails.
    if (text.starts_with('+') && !text.starts_with("+-")) text.remove_prefix(1);
    long long number = 0;
    const auto [end, error] = std::from_chars(text.begin(), text.end(), number);
    // "12x" reads 12 without an error but stops short of the end.
    if (error != std::errc() || end != text.end()) return std::nullopt;
    return number;
}

std::optional<int> ParseInt(std::string_view text) {
    const auto number = ParseLong(text);
    if (!number || !std::in_range<int>(*number)) return std::nullopt;
    return static_cast<int>(*number);
}

}  // namespace Strings
