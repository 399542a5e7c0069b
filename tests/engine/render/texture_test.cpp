/*
 * Checks that ReadAhead hands a picture to its callback whether the file still has to be read or
 * its pixels are already in memory, and that Pixels gives the file's own content.
 */
#include "engine/render/texture.h"
#include "engine/core/application.h"
#include "support/engine_test.h"

namespace {

using Textures = EngineTest;

TEST_F(Textures, APictureReadAheadIsHandedOnThereAndIsThePictureOfItsFile) {
    const std::filesystem::path file = AssetPath("ui/parts/panel.png");
    Texture texture(file, {});
    IVec2 handedOn{0};
    texture.ReadAhead([&handedOn](const Picture& picture) { handedOn = picture.size; });
    // This call has to come before handedOn is looked at, for the reading may still be under way
    // until it returns.
    const Picture& pixels = texture.Pixels();
    EXPECT_EQ(handedOn, texture.Size()) << "what was read, handed on before the pixels are given out";
    EXPECT_EQ(pixels.pixels, ReadPng(file).pixels);

    // Read already, it is handed on as it is, from the pixels in main memory.
    texture.Edit().At(0, 0) = Color32{1, 2, 3, 4};
    Color32 corner{};
    texture.ReadAhead([&corner](const Picture& picture) { corner = picture.At(0, 0); });
    texture.AwaitReading();
    EXPECT_EQ(corner, (Color32{1, 2, 3, 4}));
}

}  // namespace
