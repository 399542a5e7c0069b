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

/// The upright box around all that is shown of `model`, in screen units, as seen through the middle of its depth.
Area ScreenBox(const Object& model) {
    const Bounds bounds = WorldBoundsOf(model);
    const Camera& camera = *Camera::Main();
    Vec2 low{std::numeric_limits<float>::max()}, high{std::numeric_limits<float>::lowest()};
    for (int corner = 0; corner < 4; ++corner) {
        const Vec3 point{corner & 1 ? bounds.max.x : bounds.min.x, corner & 2 ? bounds.max.y : bounds.min.y,
                         bounds.Center().z};
        const Vec2 shown = camera.WorldToScreenPoint(point);
        low = glm::min(low, shown);
        high = glm::max(high, shown);
    }
    return {low, high - low};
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
    const Area rider = ScreenBox(*racer.rotator);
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

}  // namespace
