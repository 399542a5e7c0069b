#pragma once

#include <cstring>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>

namespace Bench {

/// Runs `play` in a forked process with an empty data folder of its own, so that no run inherits another's caches or
/// memory. Returns the bytes that it returned; nothing if it threw (its error goes to standard error) or died.
std::optional<std::string> RunForked(std::string_view what,
                                     const std::function<std::string(const std::filesystem::path&)>& play);

/// The same, for a plain type of figures that `play` returns.
template <class T, class Play>
std::optional<T> InFreshProcess(std::string_view what, const Play& play) {
    static_assert(std::is_trivially_copyable_v<T>);
    const std::optional<std::string> bytes = RunForked(what, [&play](const std::filesystem::path& folder) {
        const T result = play(folder);
        return std::string(reinterpret_cast<const char*>(&result), sizeof result);
    });
    if (!bytes || bytes->size() != sizeof(T)) return std::nullopt;
    T result;
    std::memcpy(&result, bytes->data(), sizeof result);
    return result;
}

}  // namespace Bench
