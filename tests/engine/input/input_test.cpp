/*
 * Checks how posted input events turn into state that holds for one frame. Tests post presses,
 * moves, releases and keys between frames, then advance and read the result. Events that would
 * hide one another within a frame are spread over several, while moves are added together.
 */
#include "engine/input/input.h"

#include "support/engine_test.h"

namespace {

class InputTest : public EngineTest {
protected:
    /// The pointer in each of the next frames: pressed, held, released or '.'.
    static std::string Watch(int frames) {
        std::string seen;
        while (frames-- > 0) {
            Frames(1);
            // Pressed is asked first, so a frame that counts as both pressed and held is shown as
            // pressed.
            seen += Input::PointerPressed() ? 'P' : Input::PointerHeld() ? 'h' : Input::PointerReleased() ? 'R' : '.';
        }
        return seen;
    }
};

TEST_F(InputTest, TapsWithinOneFrameAreAllSeenPressedAndThenReleased) {
    for (const float x : {100.0f, 200.0f}) {
        Input::PostPress({x, 50});
        Input::PostRelease();
    }
    EXPECT_EQ(Watch(2), "PR");
    // The second tap is still waiting, so the position is that of the first. Two taps need four
    // frames: P, R, P, R.
    EXPECT_EQ(Input::PointerPosition().x, 100);
    EXPECT_EQ(Watch(3), "PR.");
    EXPECT_TRUE(Input::Touches().empty());

    Input::PostKey("space", true);
    Input::PostKey("space", false);
    Frames(1);
    EXPECT_TRUE(Input::KeyPressed("space") && Input::KeyHeld("space"));
    Frames(1);
    EXPECT_FALSE(Input::KeyPressed("space") || Input::KeyHeld("space"));
}

TEST_F(InputTest, TheFirstFingerIsThePointerAndItsMovesAddUpWithinAFrame) {
    Input::PostPress({100, 0}, 1);
    Frames(1);
    EXPECT_EQ(Input::PointerDelta(), Vec2(0));
    Input::PostMove({110, 0}, 1);
    Input::PostMove({130, 0}, 1);
    Input::PostPress({900, 0}, 2);
    Input::PostRelease(2);
    EXPECT_EQ(Watch(1), "h");
    // The moves of 10 and 20 add up, and the second finger at 900 has no part in it.
    EXPECT_EQ(Input::PointerDelta(), Vec2(30, 0));
    // The second finger was pressed and released within the frame, yet is still listed for it.
    ASSERT_EQ(Input::Touches().size(), 2u);
    EXPECT_EQ(Input::Touches()[0].phase, TouchPhase::Moved);
    EXPECT_EQ(Watch(2), "hh");
    EXPECT_EQ(Input::PointerPosition(), Vec2(130, 0));
    EXPECT_EQ(Input::Touches()[0].phase, TouchPhase::Stationary);
}

TEST_F(InputTest, LosingFocusLetsGoOfEverything) {
    Input::PostPress({1, 1});
    Input::PostKey("d", true);
    Run(1);
    EXPECT_EQ(Input::Axis("Horizontal"), 1);
    Input::ReleaseAll();
    // The pointer gets an ordinary release for one frame, though no release was posted.
    EXPECT_EQ(Watch(2), "R.");
    Run(1);
    EXPECT_EQ(Input::Axis("Horizontal"), 0);
}

}  // namespace
