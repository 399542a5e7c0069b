/*
 * Checks the bookkeeping of which parts of the screen are hidden behind opaque sheets. OpenRows
 * turns a list of covering areas into the range of rows still to be seen, and Overlay joins areas
 * into larger rectangles as they are added. Both tests run through tables of cases, each named by
 * a text that is printed on failure.
 */
#include "engine/render/cover.h"
#include "engine/render/overlay.h"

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
    // Areas are an origin and a size, rows are fractions of the height. Two halves that reach 960
    // and 480 cover the full width only up to 480, and 480 / 1920 = 0.25. A band across the middle
    // leaves everything open, since one range can't have a hole. When nothing is open, low lies
    // above high.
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

TEST(Overlay, JoinsCoversThatMakeOneRectangleAsTheyAreAdded) {
    struct Case {
        const char* what;
        std::vector<Area> added;
        std::vector<Area> covers;
    };
    // The nine pieces of a sliced panel, row by row from the bottom.
    std::vector<Area> panel;
    // Rows of height 20, 60 and 20 and columns of width 15, 70 and 15 make up 100 by 100.
    for (const float y : {0.0f, 20.0f, 80.0f}) {
        const float height = y == 20 ? 60 : 20;
        for (const auto& [x, width] : {std::pair{0.0f, 15.0f}, {15.0f, 70.0f}, {85.0f, 15.0f}}) {
            panel.push_back({{x, y}, {width, height}});
        }
    }
    // Areas join only if they share a whole edge. A gap of 0.01 or another height keeps them
    // apart, and so does an overlap, even where the two together would form a rectangle.
    const Case cases[] = {
        {"a sliced panel", panel, {{{0, 0}, {100, 100}}}},
        {"side by side", {{{0, 0}, {10, 5}}, {{10, 0}, {4, 5}}}, {{{0, 0}, {14, 5}}}},
        {"added right to left", {{{10, 0}, {4, 5}}, {{0, 0}, {10, 5}}}, {{{0, 0}, {14, 5}}}},
        {"a gap between", {{{0, 0}, {10, 5}}, {{10.01f, 0}, {4, 5}}}, {{{0, 0}, {10, 5}}, {{10.01f, 0}, {4, 5}}}},
        {"of other heights", {{{0, 0}, {10, 5}}, {{10, 0}, {4, 6}}}, {{{0, 0}, {10, 5}}, {{10, 0}, {4, 6}}}},
        {"overlapping", {{{0, 0}, {10, 5}}, {{5, 0}, {10, 5}}}, {{{0, 0}, {10, 5}}, {{5, 0}, {10, 5}}}},
    };
    for (const Case& test : cases) {
        Overlay overlay;
        for (const Area& area : test.added) overlay.AddCover(area);
        // Stops here if the number differs, as the loop below uses the same index for both lists.
        ASSERT_EQ(overlay.Covers().size(), test.covers.size()) << test.what;
        for (std::size_t i = 0; i < test.covers.size(); ++i) {
            EXPECT_NEAR(overlay.Covers()[i].origin.x, test.covers[i].origin.x, 1e-4f) << test.what;
            EXPECT_NEAR(overlay.Covers()[i].origin.y, test.covers[i].origin.y, 1e-4f) << test.what;
            EXPECT_NEAR(overlay.Covers()[i].size.x, test.covers[i].size.x, 1e-4f) << test.what;
            EXPECT_NEAR(overlay.Covers()[i].size.y, test.covers[i].size.y, 1e-4f) << test.what;
        }
    }
}

}  // namespace
