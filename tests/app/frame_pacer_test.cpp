#include "app/frame_pacer.h"

#include <gtest/gtest.h>

namespace {

TEST(FramePacer, TheFirstFrameIsDueAtOnceAndTheNextAPeriodLater) {
    App::FramePacer pacer;
    // Nothing has been shown yet, so nothing is held back: the start is not a period late.
    EXPECT_LT(pacer.Wait(2), 0.25f);
    EXPECT_GE(pacer.Wait(20), 0.0499f);
}

}  // namespace
