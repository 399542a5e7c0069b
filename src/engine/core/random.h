#pragma once

#include <cstdint>
#include <iterator>
#include <string_view>

#include "engine/math/math.h"

namespace Engine {

/// A small generator whose numbers are the same on every machine.
class Generator {
public:
    explicit Generator(std::uint64_t seed = 0) : state(seed) {}

    std::uint64_t Next();
    /// From `low` up to but not including `high`; `low` when that leaves nothing.
    int Range(int low, int high);
    /// From `low` to `high`, both included.
    float Range(float low, float high);
    float Value() { return Range(0.0f, 1.0f); }
    Vec3 InsideUnitSphere();

private:
    std::uint64_t state;
};

/// The game's chance. One seed feeds this and every generator made by `NewGenerator`.
namespace Random {

void Seed(std::uint64_t seed);
/// A generator of its own for `purpose`, so that its draws do not disturb the game's.
Generator NewGenerator(std::string_view purpose);

int Range(int low, int high);
float Range(float low, float high);
float Value();
Vec3 InsideUnitSphere();

/// One entry of a list that is not empty.
template <class List>
decltype(auto) Pick(List& list) {
    return list[static_cast<std::size_t>(Range(0, static_cast<int>(std::size(list))))];
}

}  // namespace Random
}  // namespace Engine
