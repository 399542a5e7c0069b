#include <cstring>

#include "engine/ui/interface_test.h"
#include "engine/ui/scroll_view.h"

namespace {

using KeptPictures = InterfaceTest;

float PixelsPerUnit() {
    return static_cast<float>(Screen::Viewport().size.x) / Screen::Size().x;
}

std::vector<OverlayVertex> VerticesOf(const Overlay& overlay) {
    return overlay.Vertices();
}

bool SameBytes(const std::vector<OverlayVertex>& a, const std::vector<OverlayVertex>& b) {
    return a.size() == b.size() && std::memcmp(a.data(), b.data(), a.size() * sizeof(OverlayVertex)) == 0;
}

TEST_F(KeptPictures, AListThatOnlyMovesIsShownAsOnePictureOfAllOfItOnWholePixels) {
    Object& list = SpawnCanvas(R"({"template": "ui/scroll_list", "with": {"spacing": 0, "padding": 0},
        "rect": {"size": 800}})")
                       .Child(0);
    Rect& content = list.Require<ScrollView>().Content();
    for (int i = 0; i < 20; ++i) Spawn("ui/button", &content.Self());
    Frames(1);
    Ui::BuildOverlay();  // Its pictures are learnt in their first frame, and known in the next.

    // A frame that changes it draws it as it is.
    const Overlay& overlay = Ui::BuildOverlay();
    EXPECT_TRUE(overlay.Layers().empty());
    const std::vector<OverlayVertex> direct = VerticesOf(overlay);
    ASSERT_FALSE(direct.empty());

    const Overlay& still = Ui::BuildOverlay();
    ASSERT_EQ(still.Layers().size(), 1u) << "the next, in which it stays the same, shows its picture";
    const Overlay::Layer layer = still.Layers().front();
    EXPECT_EQ(still.Vertices().size(), 4u) << "one quad for all of it";
    EXPECT_EQ(layer.content->Vertices().size(), direct.size()) << "every cell, those out of sight too";
    const std::vector<OverlayVertex> kept = VerticesOf(*layer.content);
    const Vec2 corner = still.Vertices().front().position * PixelsPerUnit();
    EXPECT_EQ(corner, glm::round(corner)) << "on whole pixels";

    content.SetAnchoredPosition(content.AnchoredPosition() + Vec2(0, 10.3f));
    const Overlay& moved = Ui::BuildOverlay();
    ASSERT_EQ(moved.Layers().size(), 1u);
    EXPECT_EQ(moved.Layers().front().picture, layer.picture);
    EXPECT_TRUE(SameBytes(VerticesOf(*moved.Layers().front().content), kept)) << "so its picture need not be drawn";
    const Vec2 shift = moved.Vertices().front().position * PixelsPerUnit() - corner;
    EXPECT_NEAR(shift.y, 10.3f * PixelsPerUnit(), 0.5f);

    content.Self().Child(3).Hide();
    const Overlay& changed = Ui::BuildOverlay();
    EXPECT_TRUE(changed.Layers().empty()) << "a change is drawn as it is at once";
    EXPECT_LT(changed.Vertices().size(), direct.size());
    // The first cell's first corner lies where the list puts it.
    const Vec2 first = changed.Vertices().front().position - direct.front().position;
    EXPECT_NEAR(first.x, 0, 1e-3f);
    EXPECT_NEAR(first.y, 10.3f, 1e-3f);
    EXPECT_EQ(Ui::BuildOverlay().Layers().size(), 1u);
}

TEST_F(KeptPictures, AListLongerThanTheScreenHoldsNoPictureAndDrawsOnlyWhatShows) {
    Object& list = SpawnCanvas(R"({"template": "ui/scroll_list", "with": {"spacing": 0, "padding": 0},
        "rect": {"size": 800}})")
                       .Child(0);
    Rect& content = list.Require<ScrollView>().Content();
    Spawn("ui/button", &content.Self());
    Frames(1);
    Ui::BuildOverlay();
    Ui::BuildOverlay();
    const std::size_t oneCell = Ui::BuildOverlay().Layers().front().content->Vertices().size();
    for (int i = 1; i < 60; ++i) Spawn("ui/button", &content.Self());
    Frames(1);
    for (int frame = 0; frame < 2; ++frame) {
        const Overlay& overlay = Ui::BuildOverlay();
        EXPECT_TRUE(overlay.Layers().empty());
        EXPECT_LE(overlay.Vertices().size(), 7 * oneCell) << "the five cells in view and those at its rims";
    }
}

}  // namespace
