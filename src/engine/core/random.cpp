/*
 * Produces repeatable random numbers from a 64-bit state that each draw moves on. The functions in
 * Random draw from one shared generator, which Seed restarts, while NewGenerator derives separate
 * ones from the same root seed.
 */
#include "engine/core/random.h"

namespace Engine {

std::uint64_t Generator::Next() {
    // SplitMix64: any seed, even a small or neighbouring one, starts a well-mixed stream.
    std::uint64_t z = state += 0x9e3779b97f4a7c15;
    z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9;
    z = (z ^ (z >> 27)) * 0x94d049bb133111eb;
    return z ^ (z >> 31);
}

int Generator::Range(int low, int high) {
    if (high <= low) return low;
    // Widened first, because the distance between two ints may not fit in an int. For 3 to 7 the
    // span is 4 and the results are 3 to 6.
    const auto span = static_cast<std::uint64_t>(std::int64_t{high} - low);
    return static_cast<int>(low + static_cast<std::int64_t>(Next() % span));
}

float Generator::Range(float low, float high) {
    // A float holds 24-bit whole numbers exactly, so the quotient reaches both 0 and 1.
    constexpr std::uint64_t kTop = (1 << 24) - 1;
    return std::lerp(low, high, static_cast<float>(Next() & kTop) / kTop);
}

Vec3 Generator::InsideUnitSphere() {
    while (true) {
        const Vec3 point{Range(-1.0f, 1.0f), Range(-1.0f, 1.0f), Range(-1.0f, 1.0f)};
        // Points in the cube's corners are drawn again, so the number of draws varies.
        if (glm::dot(point, point) <= 1) return point;
    }
}

namespace Random {
namespace {

std::uint64_t rootSeed = 0;
Generator shared;

}  // namespace

void Seed(std::uint64_t seed) {
    rootSeed = seed;
    shared = NewGenerator("game");
}

// Folds the letters in one by one, so their order matters. Call it after Seed, as it reads the
// root seed only here.
Generator NewGenerator(std::string_view purpose) {
    std::uint64_t seed = rootSeed;
    for (const char letter : purpose) seed = Generator(seed ^ static_cast<unsigned char>(letter)).Next();
    return Generator(seed);
}

int Range(int low, int high) {
    return shared.Range(low, high);
}

float Range(float low, float high) {
    return shared.Range(low, high);
}

float Value() {
    return shared.Value();
}

Vec3 InsideUnitSphere() {
    return shared.InsideUnitSphere();
}

}  // namespace Random
}  // namespace Engine
