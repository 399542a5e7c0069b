/*
 * Plays one level with the pilot at two screen sizes and measures the camera's view on the way.
 * Three track events set which stretch the car is on, and a wrapper around the driver's frames
 * calls Look during the drag race and the garage. Look only gathers extremes and a count, which
 * the test judges once the run is over.
 */
#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "minigames/car_evolution/car_evolution_fixture.h"
#include "minigames/car_evolution/drag_race.h"
#include "playtest/pilots/car_evolution.h"

namespace {

/// How far `point` stands from the box; 0 inside it.
float DistanceTo(const Bounds& box, Vec3 point) {
    // Clamping gives the box's nearest point. For a box from 0 to 1 on each axis and the point (3,
    // 0.5, 0.5) that is (1, 0.5, 0.5), so the distance is 2.
    return glm::length(point - glm::clamp(point, box.min, box.max));
}

/// Whether the segment from `from` to `to` passes through the box.
bool Crosses(const Bounds& box, Vec3 from, Vec3 to) {
    // The part of the segment still inside the box, as fractions of its length. Starting from 0
    // and 1 rules out hits beyond either end.
    float enter = 0;
    float leave = 1;
    const Vec3 way = to - from;
    for (int axis = 0; axis < 3; ++axis) {
        // Nearly parallel to this pair of faces, the segment lies between them or misses the box,
        // and dividing by its tiny extent would be meaningless.
        if (std::abs(way[axis]) < 1e-6f) {
            if (from[axis] < box.min[axis] || from[axis] > box.max[axis]) return false;
            continue;
        }
        float near = (box.min[axis] - from[axis]) / way[axis];
        float far = (box.max[axis] - from[axis]) / way[axis];
        // A segment running backwards meets the far face first: from 5 to 0 across 1 to 2 gives
        // 0.8 and 0.6, which swap.
        if (near > far) std::swap(near, far);
        enter = std::max(enter, near);
        leave = std::min(leave, far);
        if (enter > leave) return false;
    }
    return true;
}

/// Plays a level to its end and looks through the camera at every frame of the drag race and the drift.
class Framing : public CarEvolutionTest, public testing::WithParamInterface<IVec2> {
protected:
    enum class Stretch { Track, Race, Garage };

    void SetUp() override {
        Start("CarEvMiniGame", {.preferences = R"({"current_level": 1, "TutorialShown": 1})", .size = GetParam()});
        const Owner& owner = listener;
        Game::DragRaceTrigger::OnDragRacePreparation.Subscribe(
            &owner, [this](const std::function<void()>&) { stretch = Stretch::Race; });
        Game::DragLineTrigger::OnDragLineCross.Subscribe(&owner, [this] { stretch = Stretch::Track; });
        Game::GarageLineTrigger::OnGarageLineCross.Subscribe(&owner, [this] { stretch = Stretch::Garage; });
        driver->frameWrapper = [this](const std::function<void()>& step) {
            // The frame runs first, so Look sees the camera and the car where that frame left
            // them.
            step();
            if (stretch != Stretch::Track) Look();
        };
    }

    void Look() {
        const Vec3 eye = ::Camera::Main()->Self().Position();
        if (stretch == Stretch::Race) {
            for (const char* lamp : {"lamp0", "lamp1", "lamp2"}) {
                closestLamp = std::min(closestLamp, DistanceTo(WorldBoundsOf(*FindObject(lamp)), eye));
            }
            widestRaceView = std::max(widestRaceView, ::Camera::Main()->lens.fieldOfView);
        } else {
            // The car's roof, wherever the drift has swung it.
            const Vec3 roof = FindObject("Visual")->Position() + Vec3(0, 1.4f, 0);
            if (Crosses(WorldBoundsOf(*FindObject("header")), eye, roof)) ++framesHidden;
        }
    }

    const Owner listener;
    Stretch stretch = Stretch::Track;
    float closestLamp = std::numeric_limits<float>::max();
    // Starting at 0 makes a run without any race frame fail the test's check against 65.
    float widestRaceView = 0;  ///< Degrees.
    int framesHidden = 0;
};

TEST_P(Framing, TheCameraPassesThroughNoLampWidensForTheNitrousAndKeepsTheCarInSightInTheGarage) {
    Playtest::CarEvolution::Play(*driver);
    driver->Wait(1);
    EXPECT_GT(closestLamp, 1) << "the drag camera clears the signal lights";
    EXPECT_GT(widestRaceView, 65) << "the strip's nitrous widened the drag camera's view";
    EXPECT_EQ(framesHidden, 0) << "the garage's header hid the car";
}

INSTANTIATE_TEST_SUITE_P(CarEvolution, Framing, testing::Values(IVec2(540, 960), IVec2(768, 1024)),
                         [](const auto& info) { return fmt::format("{}x{}", info.param.x, info.param.y); });

}  // namespace
