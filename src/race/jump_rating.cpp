/*
 * Looks up how the final jump and its tiles are presented: a tap meter value becomes a row of jump
 * settings, and a tile number becomes a palette colour. Both search small constant tables and keep
 * no other state.
 */
#include "race/jump_rating.h"

const JumpRating& RateJump(float meter) {
    // Ordered from the highest threshold down, because the first row that fits wins: 0.65 passes
    // over "PERFECT!" and earns "AWESOME!". The table is static, so the returned reference stays
    // valid.
    static const JumpRating kRatings[] = {
        {0.8f, "PERFECT!", 5, 1.6f, {2, 1.25f}, {0, 2.25f}, 4, &SoundManager::PerfectionSFX, true},
        {0.6f, "AWESOME!", 3.5f, 1.6f, {1.5f, 1}, {0, 1.5f}, 3, &SoundManager::AwsomeSFX, true},
        {0.4f, "NICE!", 2.5f, 1.35f, {1.25f, 1}, {0, 1.25f}, 2, &SoundManager::NiceSFX, false},
        {0.2f, "GOOD!", 2.25f, 1.35f, {0.85f, 0.65f}, {0, 0.85f}, 1, &SoundManager::GoodSFX, false},
        {0, "OKAY!", 2, 1.35f, {0, 0}, {0, 0}, 0, &SoundManager::OkaySFX, false},
    };
    // Raising a negative value to 0 makes it fit the last row.
    return *std::ranges::find_if(kRatings,
                                 [&](const JumpRating& rating) { return std::max(meter, 0.0f) >= rating.from; });
}

std::optional<Color> TileColor(int n) {
    // Tiles 1 to 35 each stand in exactly one list; 0 and 36 have no colour.
    static const std::pair<const char*, std::vector<int>> kTiles[] = {
        {"red", {1, 8}},
        {"green", {2, 9, 15, 23, 31, 35}},
        {"yellow", {3, 5, 10, 12, 16, 18, 24, 26, 32}},
        {"magenta", {7, 14, 20, 22, 28, 30, 34}},
        {"cyan", {4, 6, 11, 13, 17, 19, 21, 25, 27, 29, 33}},
    };
    for (const auto& [color, tiles] : kTiles) {
        if (std::ranges::count(tiles, n) > 0) return Palette(color);
    }
    return std::nullopt;
}
