/*
 * Checks the virtual cameras and the brain that moves the real camera to the one that is live. The
 * first fixture has two cameras compete by priority, and looks at the choice, the cut and the
 * blend. The second has one camera trail a target, and measures how far the picture lags. The last
 * test needs no scene: it checks the arithmetic that fits a field of view to a screen.
 */
#include "engine/camera_rig/camera_brain.h"
#include "engine/camera_rig/screen_fit.h"
#include "engine/render/camera.h"
#include "support/engine_test.h"

namespace {

class CameraRig : public EngineTest {
protected:
    CameraRig() {
        // Must come before the spawning, since the JSON names these components.
        RegisterCameraRigComponents();
        target = &SpawnJson(R"({"name": "target", "rotation": [0, 90, 0]})");
        near = &SpawnJson(R"({"name": "near", "rotation": [10, 0, 0],
                              "virtualCamera": {"follow": "target", "followOffset": [0, 2, -4], "fieldOfView": 50}})");
        // Its priority of 5 loses to the default of `near`, so a test has to raise it to bring
        // this camera in.
        far = &SpawnJson(
            R"({"name": "far", "virtualCamera": {"follow": "target", "followOffset": [0, 10, -20], "priority": 5,
                             "fieldOfView": 70}})");
        brain = &SpawnJson(R"({"camera": {}, "cameraBrain": {"blendSeconds": 1, "blendEase": "linear"}})");
        // The brain picks its first camera during this frame.
        Frames(1);
    }

    static VirtualCamera& Virtual(Object* object) { return object->Require<VirtualCamera>(); }
    CameraBrain& Brain() const { return brain->Require<CameraBrain>(); }

    Object* target = nullptr;
    Object* near = nullptr;
    Object* far = nullptr;
    Object* brain = nullptr;
};

// The offset (0, 2, -4) turns with the target's heading into (-4, 2, 0). The view joins the
// camera's own pitch of 10 with the target's yaw of 90.
TEST_F(CameraRig, StandsBehindItsTargetTurnedWithItsHeadingAndCutsToTheFirstCamera) {
    EXPECT_EQ(Brain().Live(), &Virtual(near));
    EXPECT_FALSE(Brain().IsBlending());
    // The target faces +x, so "behind" is -x.
    EXPECT_TRUE(Near(brain->Position(), Vec3(-4, 2, 0)));
    EXPECT_TRUE(Near(brain->Forward(), FromEuler(Vec3(10, 90, 0)) * kForward));
    EXPECT_FLOAT_EQ(brain->Require<Camera>().lens.fieldOfView, 50);
}

TEST_F(CameraRig, BlendsToTheCameraOfHighestPriorityFromWhereThePictureStands) {
    Virtual(far).priority = 20;
    // Half of the linear one-second blend: the field of view is near 60, midway from 50 to 70,
    // with room for a few frames either way.
    Run(0.5f);
    EXPECT_TRUE(Brain().IsBlending());
    const float fov = brain->Require<Camera>().lens.fieldOfView;
    EXPECT_GT(fov, 55);
    EXPECT_LT(fov, 65);
    Run(0.6f);
    EXPECT_FALSE(Brain().IsBlending());
    EXPECT_TRUE(Near(brain->Position(), Vec3(-20, 10, 0)));
    EXPECT_FLOAT_EQ(brain->Require<Camera>().lens.fieldOfView, 70);
}

TEST_F(CameraRig, FollowsAHiddenCameraNoLonger) {
    // Would win if it were shown.
    Virtual(far).priority = 20;
    far->Hide();
    Frames(2);
    EXPECT_EQ(Brain().Live(), &Virtual(near));
}

/// One camera that keeps the world's axes, over a target that faces +x.
class FollowingCamera : public EngineTest {
protected:
    // Runs no frame, so that a test can still set damping or a starting place before the brain
    // first looks.
    FollowingCamera() {
        RegisterCameraRigComponents();
        target = &SpawnJson(R"({"name": "target", "rotation": [0, 90, 0]})");
        view = &SpawnJson(R"({"name": "view", "position": [0, 20, -30], "rotation": [50, 0, 0],
                              "virtualCamera": {"follow": "target", "followOffset": [0, 10, -8], "turnWithTarget": false}})");
        brain = &SpawnJson(R"({"camera": {}, "cameraBrain": {}})");
    }

    VirtualCamera& View() const { return view->Require<VirtualCamera>(); }
    /// How far the picture stands from where it would with the target held fast.
    float Lagging() const { return glm::length(brain->Position() - (target->Position() + Vec3(0, 10, -8))); }

    Object* target = nullptr;
    Object* view = nullptr;
    Object* brain = nullptr;
};

TEST_F(FollowingCamera, KeepsTheWorldsAxesAndTrailsAJumpByItsDampingOrItsLag) {
    struct Case {
        float damping, lag;
        float afterOneFrame;  ///< Share of the jump still to close: below it.
    };
    // All three jumps are 6 long. With neither setting the gap closes at once, with damping more
    // than 3 is left after a frame, and a lag of 10 leaves a sixth, which is 1.
    for (const Case& c : {Case{0, 0, 0.001f}, Case{0.3f, 0, 1}, Case{0, 10, 1.0f / 6 + 0.001f}}) {
        View().damping = c.damping;
        View().lag = c.lag;
        // Two seconds back at the origin let the case before die away, so each jump starts from
        // rest.
        target->SetPosition(Vec3(0));
        Run(2);
        EXPECT_TRUE(Near(brain->Position(), Vec3(0, 10, -8)));
        EXPECT_TRUE(Near(brain->Forward(), FromEuler(Vec3(50, 0, 0)) * kForward)) << "not turned with the target";
        target->SetPosition(Vec3(6, 0, 0));
        Frames(1);
        EXPECT_LT(Lagging(), 6 * c.afterOneFrame) << c.damping << " " << c.lag;
        if (c.damping > 0) {
            EXPECT_GT(Lagging(), 3) << "a spring starts slowly";
        }
        if (c.lag > 0) {
            EXPECT_NEAR(Lagging(), 1, 0.01f) << "a sixth of the way is kept";
        }
        Run(1.5f);
        EXPECT_LT(Lagging(), 0.01f);
    }
}

TEST_F(FollowingCamera, ClosesInFromWhereItStartedAndStaysWhereItWasOnceTheTargetIsGone) {
    View().damping = 0.2f;
    // The start (0, 20, -30) lies about 24 from the goal (0, 10, -8), so more than 20 must remain
    // after one frame.
    View().StartFrom(view->Position());
    Frames(1);
    EXPECT_GT(Lagging(), 20) << "no jump to the target";
    Run(2);
    EXPECT_LT(Lagging(), 0.01f);
    // Moves the goal to z = 32. The target dies three frames later, with the picture just past -8
    // on its way; its object still stands at -30.
    target->SetPosition(Vec3(0, 0, 40));
    Frames(3);
    target->Destroy();
    Frames(1);
    const Vec3 stood = brain->Position();
    EXPECT_GT(stood.z, -7) << "on its way to the target, not back where its object stands";
    Frames(3);
    EXPECT_TRUE(Near(brain->Position(), stood));
    EXPECT_TRUE(Near(brain->Forward(), FromEuler(Vec3(50, 0, 0)) * kForward));
}

// The framed width goes with tan(fov / 2) times the aspect. From 1920 to 2400 high the aspect
// falls from 0.5625 to 0.45, so the tangent must grow by 1.25, which turns 60 degrees into about
// 71.6.
TEST(ScreenFit, ALongerScreenKeepsTheFramedWidthAndAWiderOneKeepsTheLens) {
    constexpr float kPhone = 9.0f / 16;
    const auto width = [](float fieldOfView, Vec2 screen) {
        return std::tan(glm::radians(fieldOfView) / 2) * screen.x / screen.y;
    };
    const float framed = width(60, {1080, 1920});
    EXPECT_NEAR(width(FieldOfViewKeepingWidth(60, kPhone, {1080, 2400}), {1080, 2400}), framed, 1e-5f);
    EXPECT_GT(FieldOfViewKeepingWidth(60, kPhone, {1080, 2400}), 60);
    // The framed shape itself, a wider one, and a screen without a size, which must give the lens
    // back instead of dividing by zero.
    for (const Vec2 screen : {Vec2(1080, 1920), Vec2(1080, 1440), Vec2(0, 0)}) {
        EXPECT_FLOAT_EQ(FieldOfViewKeepingWidth(60, kPhone, screen), 60);
    }
}

}  // namespace
