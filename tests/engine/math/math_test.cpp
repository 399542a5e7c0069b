/*
 * Pins down the conventions of the math helpers: handedness, the order of Euler angles, and the
 * results where a rotation is ambiguous or undefined.
 */
#include "support/engine_test.h"

namespace {

TEST(MathTest, SpaceIsLeftHandedAndEulerAnglesApplyZThenXThenY) {
    EXPECT_TRUE(Near(FromEuler({0, 90, 0}) * kForward, kRight));
    EXPECT_TRUE(Near(FromEuler({90, 0, 0}) * kForward, -kUp));
    EXPECT_TRUE(Near(FromEuler({0, 0, 90}) * kRight, kUp));
    // Z first takes right to up, then X takes up to forward; the other order would end at up.
    EXPECT_TRUE(Near(FromEuler({90, 0, 90}) * kRight, kForward));
    EXPECT_TRUE(Near(FromEuler({90, 90, 0}) * kUp, kRight));
}

TEST(MathTest, EulerAnglesReadBackFromZeroUpTo360) {
    // A pitch of 120 reads back as 60 with the other two turned by 180. Straight down only yaw
    // minus roll is left, 50 - 20 = 30; straight up it is their sum, 70.
    const std::pair<Vec3, Vec3> cases[] = {
        {{10, 20, 30}, {10, 20, 30}},  {{-10, -90, -1}, {350, 270, 359}}, {{0, 360, 720}, kZero},
        {{0, 180, 0}, {0, 180, 0}},    {{120, 0, 0}, {60, 180, 180}},     {{90, 50, 20}, {90, 30, 0}},
        {{-90, 50, 20}, {270, 70, 0}},
    };
    for (const auto& [set, read] : cases) EXPECT_TRUE(Near(ToEuler(FromEuler(set)), read, 0.01f));
}

TEST(MathTest, LookingAlongTheUpAxisOrAtNothingStillGivesARotation) {
    for (const Vec3 forward : {Vec3(1, 2, 3), kUp, -kUp, -kForward}) {
        EXPECT_TRUE(Near(LookRotation(forward) * kForward, Normalized(forward)));
    }
    EXPECT_TRUE(Near(LookRotation(kRight) * kUp, kUp));
    EXPECT_EQ(LookRotation(kZero), kNoRotation);
}

TEST(MathTest, TurnsTakeTheShortWayAndNeverOvershoot) {
    EXPECT_FLOAT_EQ(DeltaAngle(350, 10), 20);
    EXPECT_FLOAT_EQ(DeltaAngle(10, -370), -20);
    const Quat from = FromEuler({0, 350, 0}), to = FromEuler({0, 30, 0});
    EXPECT_TRUE(Near(ToEuler(RotateTowards(from, to, 15)), {0, 5, 0}));
    // The turn from 350 to 30 is 40 degrees, so a step of 41 must land exactly on the target.
    EXPECT_EQ(RotateTowards(from, to, 41), to);
}

}  // namespace
