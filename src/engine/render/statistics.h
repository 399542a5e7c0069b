#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

namespace Engine {

/// The parts of a frame's drawing, in the order that they are drawn.
enum class Pass : std::uint8_t { Shadows, Opaque, Sky, Transparent, Particles, Interface, EdgeFilter };

inline constexpr std::size_t kPassCount = 7;
inline constexpr std::array<const char*, kPassCount> kPassNames{"shadows",   "opaque",    "sky",        "transparent",
                                                                "particles", "interface", "edge_filter"};

/// What one pass drew.
struct PassFigures {
    int triangles = 0;
    double ms = 0;     ///< Only while passes are timed; see `Renderer::TimePasses`.
    double cpuMs = 0;  ///< The time of every thread of the process, which a busy machine disturbs far less.
};

/// What one frame drew.
struct FrameStatistics {
    int draws = 0;
    int triangles = 0;        ///< Of the scene and the overlay.
    int shadowTriangles = 0;  ///< Into shadow maps.
    int keptPixels = 0;       ///< Of the screen's picture, left as the frame before painted them.
    std::array<PassFigures, kPassCount> passes{};

    PassFigures& operator[](Pass pass) { return passes[static_cast<std::size_t>(pass)]; }
    const PassFigures& operator[](Pass pass) const { return passes[static_cast<std::size_t>(pass)]; }
};

}  // namespace Engine
