/*
 * Checks the bounds of random ranges, and that one seed fixes both the shared sequence and a named
 * generator.
 */
#include "engine/core/random.h"

#include <gtest/gtest.h>

#include <set>

namespace {

using namespace Engine;

TEST(RandomTest, AnIntegerRangeLeavesOutItsTopAndARealOneStaysWithinBothEnds) {
    std::set<int> integers;
    std::set<float> reals;
    for (int i = 0; i < 1000; ++i) {
        integers.insert(Random::Range(-1, 2));
        reals.insert(Random::Range(1.0f, 1.5f));
    }
    EXPECT_EQ(integers, (std::set{-1, 0, 1}));
    // A thousand draws over a width of 0.5 lie about 0.0005 apart, so the lowest must fall between
    // 1 and 1.01.
    EXPECT_NEAR(*reals.begin(), 1.005f, 0.005f);
    EXPECT_NEAR(*reals.rbegin(), 1.495f, 0.005f);
    EXPECT_EQ(Random::Range(4, 4), 4);
}

TEST(RandomTest, OneSeedDecidesEveryGeneratorAndNoneDisturbsAnother) {
    const auto draw = [](int seed, int sideDraws) {
        Random::Seed(seed);
        Generator side = Random::NewGenerator("side");
        const auto first = side.Next();
        for (int i = 0; i < sideDraws; ++i) side.Next();
        // Drawn after the side draws, so it stays equal only if those take nothing from the shared
        // sequence.
        return std::pair(first, Random::Value());
    };
    EXPECT_EQ(draw(7, 0), draw(7, 5));
    EXPECT_NE(draw(7, 0).first, draw(8, 0).first);
    EXPECT_NE(draw(7, 0).second, draw(8, 0).second);
}

}  // namespace
