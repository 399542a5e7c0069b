/*
 * Checks where rectangles, grids and images end up, with coordinates in units and y pointing up
 * from the bottom left corner of the screen. The tests spawn canvases from JSON and read the
 * positions back, or use Drawn() to measure what the overlay really contains. Where a test runs no
 * frame before it reads, the layout must already be done by the spawn or the clone itself; a
 * hidden cell or a resized window is given one frame.
 */
#include "engine/core/application.h"
#include "engine/ui/interface_test.h"

namespace {

using Layouts = InterfaceTest;

/// The box around all that is drawn.
Bounds Drawn() {
    Bounds bounds;
    for (const OverlayVertex& vertex : Ui::BuildOverlay().Vertices()) bounds.Include(Vec3(vertex.position, 0));
    return bounds;
}

// Areas are given as origin and size. For the third case the corner is (1080, 1920), the offset
// puts the centre at (1020, 1850), and half of 100 less gives (970, 1800). Margins run left, top,
// right, bottom: the fifth is 1080 - 10 - 30 = 1040 wide and 1920 - 20 - 40 = 1860 high.
TEST_F(Layouts, ARectangleIsInPlaceAsSoonAsItIsSpawned) {
    const std::pair<std::string, Area> cases[] = {
        {R"({})", {{0, 0}, {1080, 1920}}},
        {R"({"size": [200, 100]})", {{440, 910}, {200, 100}}},
        {R"({"size": 100, "anchor": "topRight", "offset": [-60, -70]})", {{970, 1800}, {100, 100}}},
        {R"({"size": 100, "anchor": "bottomLeft", "pivot": "bottomLeft"})", {{0, 0}, {100, 100}}},
        {R"({"margin": [10, 20, 30, 40], "pivot": "topLeft"})", {{10, 40}, {1040, 1860}}},
        {R"({"size": 200, "anchor": "topEdge", "pivot": "top", "margin": 50})", {{50, 1720}, {980, 200}}},
    };
    for (const auto& [rect, expected] : cases) {
        // The box is inactive and no frame runs, so its area cannot come from a later update.
        const Object& canvas = SpawnCanvas(R"({"children": [{"name": "box", "active": false, "rect": )" + rect + "}]}");
        EXPECT_EQ(canvas.Require("box").Require<Rect>().ScreenArea(), expected) << rect;
    }
}

TEST_F(Layouts, AMovedObjectAndItsCloneFollowTheirAnchorWhenTheScreenChanges) {
    Object& canvas = SpawnCanvas(R"({"rect": {"size": 100, "anchor": "top", "offset": [0, -50]}, "text": {}})");
    Object& label = canvas.Child(0);
    // Sets the place directly, 120 units below the top edge it is anchored to. The clone is made
    // afterwards and has to take over both this place and the text.
    label.SetPosition({100, 1800, 0});
    label.Require<Text>().SetText(42);
    const Object& clone = label.Clone(&canvas);

    // The width stays at 1080 units and the height becomes 2400, so 120 below the top is now 2280.
    Screen::SetWindow({540, 1200}, 96);
    Frames(1);
    EXPECT_TRUE(Near(label.Position(), {100, 2280, 0}));
    EXPECT_TRUE(Near(clone.Position(), {100, 2280, 0}));
    EXPECT_EQ(clone.Require<Text>().GetText(), "42");
}

TEST_F(Layouts, AGridPlacesNewCellsAtOnceAndClosesGaps) {
    Object& grid = SpawnCanvas(R"({"rect": {"anchor": "topEdge", "pivot": "top", "size": 0},
        "layout": {"columns": 2, "spacing": 20, "padding": 10, "fit": true}, "children": [{"rect": {"size": 100}}]})")
                       .Child(0);
    const Object& second = grid.Child(0).Clone(&grid);
    const Object& third = SpawnJson(R"({"rect": {"size": 100}})", &grid);
    // A row is 100 + 20 + 100 = 220 wide and centred on 540, which puts the cells at 480 and 600.
    // The first row lies at 1920 - 10 - 50 = 1860, the next 120 lower.
    EXPECT_TRUE(Near(second.Position(), {600, 1860, 0}));
    EXPECT_TRUE(Near(third.Position(), {480, 1740, 0}));
    // Two rows: 10 + 100 + 20 + 100 + 10 = 240.
    EXPECT_EQ(grid.Require<Rect>().Size().y, 240);

    // A hidden cell gives up its place: the third moves into the second column of the first row,
    // and one row of 120 remains.
    grid.Child(0).Hide();
    Frames(1);
    EXPECT_TRUE(Near(third.Position(), {600, 1860, 0}));
    EXPECT_EQ(grid.Require<Rect>().Size().y, 120);
}

// The whole image spans 340 to 740 and 860 to 1060. A quarter of it is 100 units of the width, 50
// of the height or, clockwise from the top, the upper right quadrant.
TEST_F(Layouts, AFilledImageCoversItsShare) {
    const std::tuple<std::string, Vec3, Vec3> cases[] = {
        {R"("fill": "right")", {340, 860, 0}, {440, 1060, 0}},
        {R"("fill": "down")", {340, 1010, 0}, {740, 1060, 0}},
        {R"("fill": "clockwise")", {540, 960, 0}, {740, 1060, 0}},
        {R"("fill": "left", "sprite": "ui/parts/capsule", "slice": 63)", {640, 860, 0}, {740, 1060, 0}},
        {R"("tile": 70)", {340, 860, 0}, {440, 1060, 0}},
    };
    for (const auto& [fill, min, max] : cases) {
        Object& canvas = SpawnCanvas(R"({"rect": {"size": [400, 200]}, "image": {"fillAmount": 0.25, )" + fill + "}}");
        EXPECT_TRUE(Near(Drawn().min, min)) << fill;
        EXPECT_TRUE(Near(Drawn().max, max)) << fill;
        // Drawn() measures everything on the screen, so this image must not show in the next case.
        canvas.Hide();
    }
}

TEST_F(Layouts, EveryPieceOfTheKitSpawnsWithItsDefaults) {
    Object& canvas = SpawnCanvas("");
    int pieces = 0;
    // Takes the files directly in the folder, not those in its subfolders, so a new piece is
    // covered without a change here.
    for (const auto& file : std::filesystem::directory_iterator(AssetFolder() / "ui")) {
        if (file.path().extension() != ".json") continue;
        Spawn("ui/" + file.path().stem().string(), &canvas);
        ++pieces;
    }
    Run(0.5f);
    // Without this, a folder with no pieces in it would not be noticed as such.
    EXPECT_GT(pieces, 0);
    EXPECT_FALSE(Drawn().IsEmpty());
}

}  // namespace
