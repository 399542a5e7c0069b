// What the camera shows of the racers, at the window sizes that stand for phones and tablets.

#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "engine/ui/brush.h"
#include "engine/ui/rect.h"
#include "engine/ui/text.h"
#include "race/race_test.h"

namespace {

constexpr std::array<IVec2, 3> kScreens = {{{540, 960}, {540, 1200}, {768, 1024}}};

/// Every level template in its own order, so that level 101 + i is played at the stored index i.
std::string EveryLevelInOrder() {
    std::string ids;
    for (int id = 101; id <= 144; ++id) ids += fmt::format("{}{}", ids.empty() ? "" : ",", id);
    return fmt::format(R"({{"remote": {{"LevelPrefabIdList": "{}"}}}})", ids);
}

/// The upright box around the corners of `bounds` as the camera shows them, in screen units.
Area ScreenBox(const Bounds& bounds) {
    const Camera& camera = *Camera::Main();
    Vec2 low{std::numeric_limits<float>::max()}, high{std::numeric_limits<float>::lowest()};
    for (int corner = 0; corner < 8; ++corner) {
        const Vec3 point{corner & 1 ? bounds.max.x : bounds.min.x, corner & 2 ? bounds.max.y : bounds.min.y,
                         corner & 4 ? bounds.max.z : bounds.min.z};
        const Vec2 shown = camera.WorldToScreenPoint(point);
        low = glm::min(low, shown);
        high = glm::max(high, shown);
    }
    return {low, high - low};
}

/// A box squeezed to the middle of its depth, which its corners would overstate for a thing seen from behind.
Bounds Flattened(Bounds bounds) {
    bounds.min.z = bounds.max.z = bounds.Center().z;
    return bounds;
}

bool Meet(const Area& a, const Area& b) {
    const Area both = Overlap(a, b);
    return both.size.x > 0 && both.size.y > 0;
}

struct Framing {
    int level;
    IVec2 screen;
};

void PrintTo(const Framing& framing, std::ostream* out) {
    *out << framing.level << " at " << framing.screen.x << "x" << framing.screen.y;
}

std::vector<Framing> OnEveryScreen(std::initializer_list<int> levels) {
    std::vector<Framing> cases;
    for (const int level : levels) {
        for (const IVec2 screen : kScreens) cases.push_back({level, screen});
    }
    return cases;
}

std::string NameOf(const testing::TestParamInfo<Framing>& info) {
    return fmt::format("{}_{}x{}", info.param.level, info.param.screen.x, info.param.screen.y);
}

class Framed : public GameTest, public testing::WithParamInterface<Framing> {
protected:
    Playtest::Driver& Play() {
        return Start("JandorScene", {.preferences = fmt::format(R"({{"current_scene": {}}})", GetParam().level - 101),
                                     .settings = EveryLevelInOrder(),
                                     .size = GetParam().screen});
    }
};

/// On foot, on water and in the air, with the wider lens of flying levels.
class StartScreen : public Framed {};

TEST_P(StartScreen, LeavesTheRiderInSight) {
    Play().Wait(0.5f);
    const Player& racer = *GM::Instance().player;
    const Area rider = ScreenBox(Flattened(WorldBoundsOf(*racer.rotator)));
    for (const char* words : {"WelcomeUI", "PopUI"}) {
        Object& shown = *FindObject(words);
        for (const Rect* text : shown.AllInChildren<Rect>()) {
            if (!text->Self().Get<Text>()) continue;
            EXPECT_FALSE(Meet(text->ScreenArea(), rider))
                << text->Self().Get<Text>()->GetText() << " over " << Overlap(text->ScreenArea(), rider).size.y;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(, StartScreen, testing::ValuesIn(OnEveryScreen({101, 110, 114, 123})), NameOf);

struct TopCarView {
    int vehicleSet;
    int camType;  ///< 1 is the close camera of straight levels; 2 the usual one.
    IVec2 screen;
};

void PrintTo(const TopCarView& view, std::ostream* out) {
    *out << "set " << view.vehicleSet << ", camera " << view.camType << ", " << view.screen.x << "x" << view.screen.y;
}

class TopCar : public RaceTest, public testing::WithParamInterface<TopCarView> {};

TEST_P(TopCar, StaysInThePicture) {
    const TopCarView view = GetParam();
    Start("JandorScene",
          {.settings =
               fmt::format(R"({{"remote": {{"LevelPrefabIdList": "101", "camType": {}, "LevelVehicleIdList": "{}"}}}})",
                           view.camType, 500 + view.vehicleSet),
           .size = view.screen});
    GrowTo(GM::maxCap);
    driver->Wait(0.5f);

    // With room to spare for the bumps of the road and the lag of the camera.
    const Area car = ScreenBox(WorldBoundsOf(*Racer().player->rotator));
    const float height = 1080.0f * static_cast<float>(view.screen.y) / static_cast<float>(view.screen.x);
    EXPECT_GE(car.origin.y, 0.04f * height);
}

std::vector<TopCarView> EveryTopCar() {
    std::vector<TopCarView> views;
    for (const int set : {0, 2, 3, 4, 5, 6}) {
        for (const int camType : {1, 2}) {
            for (const IVec2 screen : kScreens) views.push_back({set, camType, screen});
        }
    }
    return views;
}

INSTANTIATE_TEST_SUITE_P(, TopCar, testing::ValuesIn(EveryTopCar()), [](const auto& info) {
    const TopCarView& view = info.param;
    return fmt::format("Set{}_Camera{}_{}x{}", view.vehicleSet, view.camType, view.screen.x, view.screen.y);
});

}  // namespace
