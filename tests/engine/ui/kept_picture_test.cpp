/*
 * Checks when Ui::BuildOverlay() replaces a part of the interface by a layer, which is one quad
 * showing a picture of that part. The tests build several times in a row, because the result
 * depends on the builds before it: a part that has just changed is drawn directly, and its picture
 * appears in a later build. They compare the quad's vertices with those of the layer's content, in
 * units, and use PixelsPerUnit() where whole pixels matter. Whatever has to be compared across
 * builds is copied first.
 */
#include <cstring>

#include "engine/ui/interface_test.h"
#include "engine/ui/scroll_view.h"

namespace {

using KeptPictures = InterfaceTest;

float PixelsPerUnit() {
    return static_cast<float>(Screen::Viewport().size.x) / Screen::Size().x;
}

// Returns a copy, so that a later BuildOverlay() cannot change what a test has recorded.
std::vector<OverlayVertex> VerticesOf(const Overlay& overlay) {
    return overlay.Vertices();
}

// The sizes are compared first, which keeps memcmp within both arrays. The match is exact, without
// a tolerance, since a picture may be reused only for the very same drawing.
bool SameBytes(const std::vector<OverlayVertex>& a, const std::vector<OverlayVertex>& b) {
    return a.size() == b.size() && std::memcmp(a.data(), b.data(), a.size() * sizeof(OverlayVertex)) == 0;
}

TEST_F(KeptPictures, AListThatOnlyMovesIsShownAsOnePictureOfAllOfItOnWholePixels) {
    Object& list = SpawnCanvas(R"({"template": "ui/scroll_list", "with": {"spacing": 0, "padding": 0},
        "rect": {"size": 800}})")
                       .Child(0);
    Rect& content = list.Require<ScrollView>().Content();
    // Cells are 160 units high, so twenty take 3200 units, of which the view of 800 shows a
    // quarter.
    for (int i = 0; i < 20; ++i) Spawn("ui/button", &content.Self());
    Frames(1);
    Ui::BuildOverlay();  // Its pictures are learnt in their first frame, and known in the next.

    // A frame that changes it draws it as it is.
    const Overlay& overlay = Ui::BuildOverlay();
    EXPECT_TRUE(overlay.Layers().empty());
    // Recorded before the list moves; the vertex count and the first corner are the measure for
    // later builds.
    const std::vector<OverlayVertex> direct = VerticesOf(overlay);
    ASSERT_FALSE(direct.empty());

    const Overlay& still = Ui::BuildOverlay();
    ASSERT_EQ(still.Layers().size(), 1u) << "the next, in which it stays the same, shows its picture";
    // Copied, as the picture's identity is compared again after further builds.
    const Overlay::Layer layer = still.Layers().front();
    EXPECT_EQ(still.Vertices().size(), 4u) << "one quad for all of it";
    EXPECT_EQ(layer.content->Vertices().size(), direct.size()) << "every cell, those out of sight too";
    const std::vector<OverlayVertex> kept = VerticesOf(*layer.content);
    const Vec2 corner = still.Vertices().front().position * PixelsPerUnit();
    EXPECT_EQ(corner, glm::round(corner)) << "on whole pixels";

    // 10.3 units are 5.15 pixels, deliberately not a whole number. If the quad moves by 5 pixels,
    // it is 0.15 off, within the half pixel that rounding may cost.
    content.SetAnchoredPosition(content.AnchoredPosition() + Vec2(0, 10.3f));
    const Overlay& moved = Ui::BuildOverlay();
    ASSERT_EQ(moved.Layers().size(), 1u);
    EXPECT_EQ(moved.Layers().front().picture, layer.picture);
    EXPECT_TRUE(SameBytes(VerticesOf(*moved.Layers().front().content), kept)) << "so its picture need not be drawn";
    const Vec2 shift = moved.Vertices().front().position * PixelsPerUnit() - corner;
    EXPECT_NEAR(shift.y, 10.3f * PixelsPerUnit(), 0.5f);

    // Hiding the fourth cell alters the drawing itself, not just its place, and leaves the first
    // cell where it was, so that its corner can still be compared.
    content.Self().Child(3).Hide();
    const Overlay& changed = Ui::BuildOverlay();
    EXPECT_TRUE(changed.Layers().empty()) << "a change is drawn as it is at once";
    EXPECT_LT(changed.Vertices().size(), direct.size());
    // The first cell's first corner lies where the list puts it.
    const Vec2 first = changed.Vertices().front().position - direct.front().position;
    // Drawn directly, the list keeps its exact offset of 10.3 units; the tolerance is far too
    // small for a position rounded to pixels.
    EXPECT_NEAR(first.x, 0, 1e-3f);
    EXPECT_NEAR(first.y, 10.3f, 1e-3f);
    // Nothing has changed since the last build, so a picture is back.
    EXPECT_EQ(Ui::BuildOverlay().Layers().size(), 1u);
}

TEST_F(KeptPictures, AListLongerThanTheScreenHoldsNoPictureAndDrawsOnlyWhatShows) {
    Object& list = SpawnCanvas(R"({"template": "ui/scroll_list", "with": {"spacing": 0, "padding": 0},
        "rect": {"size": 800}})")
                       .Child(0);
    Rect& content = list.Require<ScrollView>().Content();
    // A single cell first: the content of its picture tells how many vertices one button takes.
    Spawn("ui/button", &content.Self());
    Frames(1);
    Ui::BuildOverlay();
    Ui::BuildOverlay();
    const std::size_t oneCell = Ui::BuildOverlay().Layers().front().content->Vertices().size();
    for (int i = 1; i < 60; ++i) Spawn("ui/button", &content.Self());
    Frames(1);
    // After a change the first build has no layer in any case. The second is the one in which a
    // shorter list would show its picture again.
    for (int frame = 0; frame < 2; ++frame) {
        const Overlay& overlay = Ui::BuildOverlay();
        EXPECT_TRUE(overlay.Layers().empty());
        // 800 / 160 = 5 cells fit the view, and one more at each rim makes 7.
        EXPECT_LE(overlay.Vertices().size(), 7 * oneCell) << "the five cells in view and those at its rims";
    }
}

/// A panel of 900 by 600 units, most of it under two layers more, that pops in.
constexpr const char* kPoppingPanel = R"({"rect": {"size": [900, 600]}, "popIn": {},
    "image": {"sprite": "ui/parts/panel", "slice": [84, 84, 84, 114], "blocks": true}, "children": [
    {"rect": {"size": [800, 500]}, "image": {"sprite": "ui/parts/panel", "slice": [84, 84, 84, 114]}},
    {"rect": {"size": [700, 400]}, "image": {"sprite": "ui/parts/panel", "slice": [84, 84, 84, 114]}}]})";

// The box starts inside out, so the first vertex sets both corners. Without vertices its size
// comes out negative.
Area Bounds(const Overlay& overlay) {
    Vec2 low(1e9f), high(-1e9f);
    for (const OverlayVertex& vertex : overlay.Vertices()) {
        low = glm::min(low, vertex.position);
        high = glm::max(high, vertex.position);
    }
    return {low, high - low};
}

TEST_F(KeptPictures, APanelPoppingInIsShownAsOnePictureOfItStandingThatGrowsAndFades) {
    SpawnCanvas(kPoppingPanel);
    // Three frames bring the pop to a step where the panel is still small and half transparent,
    // which the checks on size and alpha below rely on.
    Frames(3);
    const Overlay& first = Ui::BuildOverlay();
    EXPECT_TRUE(first.Layers().empty()) << "drawn as it is in its first frame";

    const Overlay& shown = Ui::BuildOverlay();
    ASSERT_EQ(shown.Layers().size(), 1u);
    const Overlay::Layer layer = shown.Layers().front();
    EXPECT_EQ(shown.Vertices().size(), 4u) << "one quad for all of it";
    // 900 units are 450 pixels, and 450 * 1.048 = 471.6. A picture taken at the largest size is
    // never stretched while the panel grows.
    const Area standing = Bounds(*layer.content), popped = Bounds(shown);
    // The pop grows the panel to 1.048 times its size as it overshoots.
    EXPECT_NEAR(standing.size.x * PixelsPerUnit(), 450 * 1.048f, 2) << "the picture is of the panel at its largest";
    EXPECT_LT(popped.size.x, standing.size.x * 0.9f) << "and the quad of it as large as the pop has it";
    EXPECT_NEAR(popped.Center().x, kMiddle.x, 2);
    EXPECT_NEAR(popped.Center().y, kMiddle.y, 2);
    const std::uint8_t alpha = shown.Vertices().front().color.a;
    EXPECT_GT(alpha, 0);
    EXPECT_LT(alpha, 255) << "faded as one";
    EXPECT_TRUE(shown.Covers().empty()) << "nothing is hidden under it while it fades";

    // Ten frames on, the panel is opaque but still popping. The same picture must serve, though
    // the quad's size and alpha have changed.
    Frames(10);
    Ui::BuildOverlay();
    const Overlay& opaque = Ui::BuildOverlay();
    ASSERT_EQ(opaque.Layers().size(), 1u);
    EXPECT_EQ(opaque.Layers().front().picture, layer.picture) << "drawn once";
    const Area quad = Bounds(opaque);
    ASSERT_FALSE(opaque.Covers().empty()) << "grown but opaque, it hides the scene under it";
    // A cover reaching beyond the quad would hide parts of the scene that nothing is drawn over.
    for (const Area& cover : opaque.Covers()) {
        EXPECT_GE(cover.origin.x, quad.origin.x);
        EXPECT_LE(cover.End().x, quad.End().x);
        EXPECT_GE(cover.origin.y, quad.origin.y);
        EXPECT_LE(cover.End().y, quad.End().y);
    }

    Frames(20);
    const Overlay& standingNow = Ui::BuildOverlay();
    EXPECT_TRUE(standingNow.Layers().empty()) << "once it stands, drawn as it is";
    EXPECT_GT(standingNow.Vertices().size(), 4u);
}

TEST_F(KeptPictures, WhatAPictureWouldNotPayForPopsInAsItIsDrawn) {
    struct Case {
        const char* what;
        std::string json;
        // Set where the test itself moves a part of the drawing before each build.
        bool changes = false;
    };
    const std::vector<Case> cases = {
        {"a button, of a screen's thirtieth", R"({"template": "ui/button", "popIn": {}})"},
        {"a veil of one rectangle",
         R"({"rect": {"size": [1080, 1920]}, "image": {"color": "#00000080"}, "popIn": {}})"},
        {"a panel whose drawing changes in every frame", kPoppingPanel, true},
    };
    for (const Case& test : cases) {
        Object& popping = SpawnCanvas(test.json).Child(0);
        Frames(3);
        Ui::BuildOverlay();
        // No frame passes within this loop, so the pop stays at one step and the builds differ
        // only by what the test moves.
        for (int frame = 0; frame < 4; ++frame) {
            if (test.changes) {
                // Moves the inner panel to 1, 2, 3 and then 4 units, a new place for each build.
                popping.Child(1).Require<Rect>().SetAnchoredPosition(Vec2(static_cast<float>(frame + 1), 0));
            }
            const bool layered = !Ui::BuildOverlay().Layers().empty();
            // A change alone has the picture made again; the second in a row, the panel drawn as it is.
            if (!test.changes || frame > 0) {
                EXPECT_FALSE(layered) << test.what << ", frame " << frame;
            }
        }
        // Layers are counted over the whole overlay, so this canvas has to go before the next case
        // is spawned.
        popping.Parent()->Destroy();
        Frames(1);
    }
}

}  // namespace
