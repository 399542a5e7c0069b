#include "engine/render/gl/mipmaps.h"

#include <gtest/gtest.h>

namespace {

using Engine::Color32;
using Engine::IVec2;
using Engine::Picture;
using Engine::Gl::HalveForMipmap;

constexpr Color32 kBright{200, 100, 50, 255};

TEST(Mipmaps, ALevelHalvesTheSizeAsTheCardDoesAndAveragesTheBlockAbove) {
    struct Case {
        IVec2 above, below;
    };
    for (const auto [above, below] : {Case{{4, 4}, {2, 2}}, Case{{5, 3}, {2, 1}}, Case{{1, 4}, {1, 2}},
                                      Case{{4, 1}, {2, 1}}, Case{{1, 1}, {1, 1}}}) {
        Picture picture(above, {0, 0, 0, 0});
        // A pixel in each odd column, on every row, is bright: every mean is half of it, or all of it when one pixel
        // across is all that the level above has.
        for (int y = 0; y < above.y; ++y) {
            for (int x = 0; x < above.x; ++x) {
                if (x % 2 == 1 || above.x == 1) picture.At(x, y) = kBright;
            }
        }
        const Picture halved = HalveForMipmap(picture);
        ASSERT_EQ(halved.size, below) << above.x << "x" << above.y;
        const Color32 expected = above.x == 1 ? kBright : Color32{100, 50, 25, 128};
        for (const Color32 pixel : halved.pixels) EXPECT_EQ(pixel, expected) << above.x << "x" << above.y;
    }
}

}  // namespace
