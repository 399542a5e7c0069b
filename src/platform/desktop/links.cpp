/*
 * Logs the links that the game opens and builds store links; one that IsSafe rejects gets a
 * warning instead of a log entry.
 */
#include "platform/links.h"

#include <algorithm>

#include "engine/core/log.h"
#include "platform/desktop/stand_in.h"

namespace Platform::Links {
namespace {

constexpr std::string_view kSchemes[] = {"https://", "http://", "market://"};

// The prefixes are case-sensitive. The second test takes unsigned char because, where char is
// signed, UTF-8 bytes from 0x80 up would be negative and count as below a space.
bool IsSafe(std::string_view url) {
    return std::ranges::any_of(kSchemes, [&](std::string_view scheme) { return url.starts_with(scheme); }) &&
           std::ranges::none_of(url, [](unsigned char c) { return c <= ' '; });
}

}  // namespace

bool Open(std::string_view url) {
    if (IsSafe(url)) return StandIn::Record("links", "open", {{"url", std::string(url)}});
    Engine::LogWarning("A link that leads neither to the web nor to the store was not opened.");
    return false;
}

std::string StorePage(std::string_view identifier) {
    return "market://details?id=" + std::string(identifier);
}

}  // namespace Platform::Links
