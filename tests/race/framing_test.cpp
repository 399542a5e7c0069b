// What the camera shows of the racers, at the window sizes that stand for phones and tablets.

#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "engine/ui/brush.h"
#include "engine/ui/rect.h"
#include "engine/ui/text.h"
#include "playtest/pilots.h"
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

/// A race against the bot: a level that asks for one, or a tournament on the template that the seed draws.
struct Duel {
    int level;  ///< 0 for a tournament.
    std::uint64_t seed;
    IVec2 screen;
};

void PrintTo(const Duel& duel, std::ostream* out) {
    *out << (duel.level ? "level " + std::to_string(duel.level) : "tournament " + std::to_string(duel.seed)) << " at "
         << duel.screen.x << "x" << duel.screen.y;
}

class Rival : public GameTest, public testing::WithParamInterface<Duel> {};

TEST_P(Rival, IsInSightFromTheStartToTheFinish) {
    const Duel duel = GetParam();
    const std::string stored = duel.level ? fmt::format(R"({{"current_scene": {}}})", duel.level - 101)
                                          : R"({"GameMode": 1, "current_scene": 5})";
    auto& game =
        Start("JandorScene",
              {.preferences = stored, .settings = EveryLevelInOrder(), .seed = duel.seed, .size = duel.screen});
    const GM& gm = GM::Instance();
    ASSERT_TRUE(gm.bot);
    const float height = 1080.0f * static_cast<float>(duel.screen.y) / static_cast<float>(duel.screen.x);
    const Area screen{{0, 0}, {1080, height}};

    // Until the finish line, or until a chase ending takes the camera elsewhere.
    const Vec3 pose = gm._camera->LocalPosition();
    int looks = 0;
    std::vector<std::string> unseen;
    game.frameWrapper = [&](const auto& step) {
        step();
        if (!gm.StartGame || gm.FinishLineReached || gm.EndGame || ++looks % 15 != 0) return;
        if (glm::distance(gm._camera->LocalPosition(), pose) > 0.1f) return;
        // A rival that has crashed out stops where it is, and one that missed a bridge is in the gap below.
        if (gm.bot->rotator->Require<Collsions>().GameEnd) return;
        if (gm.bot->rotator->Position().y < gm.player->rotator->Position().y - 1) return;
        const Area bot = ScreenBox(Flattened(WorldBoundsOf(*gm.bot->rotator)));
        const Vec3 depth = Camera::Main()->WorldToScreenPoint(gm.bot->rotator->Position());
        if (depth.z <= 0 || !Meet(bot, screen)) {
            const float ahead = gm.Path->ClosestDistance(gm.bot->Self().Position()) -
                                gm.Path->ClosestDistance(gm.player->Self().Position());
            unseen.push_back(fmt::format("{:.1f} s on {}, {:.1f} ahead, at ({:.0f}, {:.0f}), {} parts to {}",
                                         game.Now(), gm.currentLvlPrefab->name, ahead, bot.Center().x, bot.Center().y,
                                         gm.bot->Collectable, gm.player->Collectable));
        }
    };
    Playtest::Autoplay(game, 150);
    EXPECT_TRUE(unseen.empty()) << unseen.size() << " of " << looks / 15 << " looks, first at " << unseen.front();
}

std::vector<Duel> EveryDuel() {
    std::vector<Duel> duels;
    for (const IVec2 screen : kScreens) {
        for (const int level : {102, 112, 116, 118, 122, 127, 129, 132, 136}) duels.push_back({level, 1, screen});
        for (const std::uint64_t seed : {1, 2, 3, 4}) duels.push_back({0, seed, screen});
    }
    return duels;
}

INSTANTIATE_TEST_SUITE_P(, Rival, testing::ValuesIn(EveryDuel()), [](const auto& info) {
    const Duel& duel = info.param;
    return fmt::format("{}_{}x{}",
                       duel.level ? "Level" + std::to_string(duel.level) : "Tournament" + std::to_string(duel.seed),
                       duel.screen.x, duel.screen.y);
});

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
