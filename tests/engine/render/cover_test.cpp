#include "engine/render/cover.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using namespace Engine;

constexpr Vec2 kScreen{1080, 1920};

TEST(OpenRows, LeaveOutOnlyRowsThatSheetsCoverFromEdgeToEdge) {
    struct Case {
        const char* what;
        std::vector<Area> covers;
        Rows open;
    };
    const Case cases[] = {
        {"nothing", {}, {0, 1}},
        {"a sheet over the bottom half", {{{-20, -50}, {1120, 1010}}}, {0.5f, 1}},
        {"two halves that meet", {{{0, 0}, {540, 960}}, {{540, 0}, {540, 480}}}, {0.25f, 1}},
        {"a gap between two halves", {{{0, 0}, {530, 960}}, {{540, 0}, {540, 960}}}, {0, 1}},
        {"one short of the side", {{{0, 0}, {1079, 960}}}, {0, 1}},
        {"sheets at the bottom and at the top", {{{0, 0}, {1080, 480}}, {{0, 1440}, {1080, 600}}}, {0.25f, 0.75f}},
        {"a band across the middle", {{{0, 480}, {1080, 960}}}, {0, 1}},
        {"everything", {{{0, 0}, {1080, 1000}}, {{0, 900}, {1080, 1020}}}, {1, 0}},
    };
    for (const Case& test : cases) {
        const Rows open = OpenRows(test.covers, kScreen);
        EXPECT_NEAR(open.low, test.open.low, 1e-5f) << test.what;
        EXPECT_NEAR(open.high, test.open.high, 1e-5f) << test.what;
        EXPECT_EQ(open.IsEmpty(), test.open.IsEmpty()) << test.what;
    }
}

}  // namespace
