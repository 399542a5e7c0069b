#include "engine/camera_rig/camera_brain.h"
#include "engine/render/camera.h"
#include "support/engine_test.h"

namespace {

class CameraRig : public EngineTest {
protected:
    CameraRig() {
        RegisterCameraRigComponents();
        target = &SpawnJson(R"({"name": "target", "rotation": [0, 90, 0]})");
        near = &SpawnJson(R"({"name": "near", "rotation": [10, 0, 0],
                              "virtualCamera": {"follow": "target", "followOffset": [0, 2, -4], "fieldOfView": 50}})");
        far = &SpawnJson(
            R"({"name": "far", "virtualCamera": {"follow": "target", "followOffset": [0, 10, -20], "priority": 5,
                             "fieldOfView": 70}})");
        brain = &SpawnJson(R"({"camera": {}, "cameraBrain": {"blendSeconds": 1, "blendEase": "linear"}})");
        Frames(1);
    }

    static VirtualCamera& Virtual(Object* object) { return object->Require<VirtualCamera>(); }
    CameraBrain& Brain() const { return brain->Require<CameraBrain>(); }

    Object* target = nullptr;
    Object* near = nullptr;
    Object* far = nullptr;
    Object* brain = nullptr;
};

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
    Virtual(far).priority = 20;
    far->Hide();
    Frames(2);
    EXPECT_EQ(Brain().Live(), &Virtual(near));
}

}  // namespace
