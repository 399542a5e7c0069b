/*
 * Checks a window size given as text, and works out the folder for progress from the environment.
 */
#include "app/options.h"

#include <fmt/core.h>

#include <charconv>
#include <stdexcept>

namespace App {
namespace {

constexpr int kShortestSide = 120;
constexpr int kLongestSide = 8192;

bool ParseSide(std::string_view text, int& side) {
    const char* end = text.data() + text.size();
    // Reaching the end rules out trailing text such as "960px". Empty or overflowing text also
    // reaches it but leaves `side` untouched, so the caller has to pass in 0 for the range test to
    // refuse it.
    return std::from_chars(text.data(), end, side).ptr == end && side >= kShortestSide && side <= kLongestSide;
}

}  // namespace

Engine::IVec2 ParseSize(std::string_view text) {
    const auto cross = text.find('x');
    Engine::IVec2 size(0);
    if (cross != std::string_view::npos && ParseSide(text.substr(0, cross), size.x) &&
        ParseSide(text.substr(cross + 1), size.y)) {
        return size;
    }
    throw std::invalid_argument(fmt::format("--size takes WxH with sides from {} to {}, such as 540x960, not \"{}\"",
                                            kShortestSide, kLongestSide, text));
}

std::filesystem::path DefaultDataFolder() {
    // An empty variable counts as unset. Without HOME too, the folder is relative to the working
    // directory.
    if (const char* home = std::getenv("XDG_DATA_HOME"); home && *home) return std::filesystem::path(home) / "jandor";
    const char* home = std::getenv("HOME");
    return std::filesystem::path(home ? home : ".") / ".local/share/jandor";
}

}  // namespace App
