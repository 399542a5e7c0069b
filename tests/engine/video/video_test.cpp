/*
 * Plays a short test clip whose red square shows which frame is on screen: its left edge divided
 * by 8 is the frame's index. The fixture prepares the clip and counts its ends, and the tests run
 * time and read the square back from the player's texture. The last test goes to VideoDecoder
 * directly, with damaged data.
 */
#include "engine/core/application.h"
#include "engine/video/video_player.h"
#include "support/engine_test.h"

namespace {

// Limits instead of pure red, since lossy video compression shifts colours a little.
bool IsRed(Color32 pixel) {
    return pixel.r > 220 && pixel.g < 35 && pixel.b < 35;
}

/// The left edge of the red square, which moves 8 pixels a frame along the top.
int SquareAt(const Picture& picture) {
    // Row 40 of 50 is near the top, as y counts upwards. Without red in that row the result is the
    // picture's width.
    int x = 0;
    while (x < picture.size.x && !IsRed(picture.At(x, 40))) ++x;
    return x;
}

class Video : public EngineTest {
protected:
    // The player below is already spawned here, because member initialisers run before this body.
    Video() {
        player.endReached.Subscribe(&player, [this] { ++ends; });
        player.Prepare("tests/slide/across");
        Frames(1);
    }

    int Square() const { return SquareAt(player.GetTexture()->Pixels()); }

    VideoPlayer& player = SpawnJson(R"({"video": {}})").Require<VideoPlayer>();
    int ends = 0;
};

TEST_F(Video, PlaysUprightAndUnpaddedAtItsOwnRateAndStopsOnItsLastFrame) {
    const Picture first = player.GetTexture()->Pixels();
    // Theora codes blocks of 16 pixels, so this clip is stored as 112 by 64; the padding must be
    // cut off.
    EXPECT_EQ(first.size, IVec2(100, 50));
    EXPECT_GT(first.At(10, 5).b, 220);
    EXPECT_EQ(Square(), 0);

    player.Play();
    Run(0.55f);
    // 40 / 8 is frame 5 after 0.55 seconds, so the clip runs at ten frames a second. It stops at
    // 72 / 8, frame 9, the last of ten.
    EXPECT_NEAR(Square(), 40, 1);
    Run(2);
    EXPECT_NEAR(Square(), 72, 1);
    EXPECT_FALSE(player.IsPlaying());
    EXPECT_EQ(ends, 1);
}

TEST_F(Video, LoopsPausesAndRewinds) {
    player.loop = true;
    player.Play();
    Run(2.25f);
    player.Pause();
    Run(1);
    // 2.25 seconds are two whole passes and frame 2 of the third, at 16. The second spent paused
    // adds nothing.
    EXPECT_EQ(ends, 2);
    EXPECT_NEAR(Square(), 16, 1);
    player.Rewind();
    EXPECT_EQ(Square(), 0);
}

TEST_F(Video, AMissingClipOrOneOutsideTheAssetsIsNeverPrepared) {
    // The second name leads back to a clip that exists and is refused all the same. The fixture
    // has a good clip prepared, which a failed Prepare() must drop too.
    for (const char* name : {"tests/slide/none", "../assets/tests/slide/across"}) {
        player.Prepare(name);
        Frames(2);
        player.Play();
        EXPECT_FALSE(player.IsPrepared() || player.IsPlaying()) << name;
    }
}

TEST_F(Video, AFileCutAnywhereOpensAsItsWholeFramesOrNotAtAll) {
    const std::string bytes = ReadAsset("tests/slide/across.ogv");
    EXPECT_FALSE(VideoDecoder::Open(""));
    EXPECT_FALSE(VideoDecoder::Open(std::string(500, 'x')));
    for (std::size_t length = 1; length < bytes.size(); length += 37) {
        const auto video = VideoDecoder::Open(std::string_view(bytes).substr(0, length));
        if (!video) continue;
        // Asking for frame 99 yields the last one there is, so a cut file with four whole frames
        // shows the square at 24.
        EXPECT_NEAR(SquareAt(video->Frame(99)), 8 * (video->FrameCount() - 1), 1) << length;
    }
}

}  // namespace
