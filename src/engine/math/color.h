/*
 * Holds colours as four floats for arithmetic, which works channel by channel without clamping,
 * and as four bytes for storage; values are clipped only when packed.
 */
#pragma once

#include <cstdint>

namespace Engine {

/// A colour as the screen shows it, each channel from 0 to 1. Emission may go beyond 1.
struct Color {
    float r = 1, g = 1, b = 1, a = 1;

    /// From 0xRRGGBB.
    static constexpr Color Hex(std::uint32_t rgb) {
        // 0xFF8000 gives 255, 128 and 0, so 1, about 0.502 and 0. Bits above the lowest 24 are
        // ignored.
        const auto channel = [rgb](int shift) { return static_cast<float>((rgb >> shift) & 0xff) / 255; };
        return {channel(16), channel(8), channel(0), 1};
    }

    constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
    // Alpha takes part too: the sum of two opaque colours has an alpha of 2.
    constexpr Color operator+(Color o) const { return {r + o.r, g + o.g, b + o.b, a + o.a}; }
    constexpr Color operator-(Color o) const { return {r - o.r, g - o.g, b - o.b, a - o.a}; }
    constexpr Color operator*(Color o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
    constexpr Color operator*(float k) const { return {r * k, g * k, b * k, a * k}; }
    constexpr bool operator==(const Color&) const = default;
};

inline constexpr Color kWhite{1, 1, 1, 1};
inline constexpr Color kBlack{0, 0, 0, 1};
inline constexpr Color kClear{0, 0, 0, 0};

/// A colour in four bytes, as pictures and vertices hold it.
struct Color32 {
    std::uint8_t r = 255, g = 255, b = 255, a = 255;

    constexpr bool operator==(const Color32&) const = default;
};

constexpr Color32 Pack(Color color) {
    // The cast cuts off the fraction, so adding a half rounds to the nearest: 0.5 becomes 128. NaN
    // fails the first test and gives 0.
    const auto byte = [](float v) { return static_cast<std::uint8_t>(v > 0 ? (v < 1 ? v * 255 + 0.5f : 255) : 0); };
    return {byte(color.r), byte(color.g), byte(color.b), byte(color.a)};
}

constexpr Color Unpack(Color32 color) {
    const auto unit = [](std::uint8_t v) { return static_cast<float>(v) / 255; };
    return {unit(color.r), unit(color.g), unit(color.b), unit(color.a)};
}

}  // namespace Engine
