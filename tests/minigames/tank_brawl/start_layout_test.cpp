// Before the first touch nothing moves, so the start is one picture: every tank's level label must read clear of the
// header on every shape of screen.

#include "engine/core/screen.h"
#include "engine/render/camera.h"
#include "engine/text/world_text.h"
#include "engine/ui/rect.h"
#include "engine/ui/text.h"
#include "minigames/tank_brawl/brawl_fixture.h"

namespace {

bool Covers(const Area& a, const Area& b) {
    return a.origin.x < b.End().x && b.origin.x < a.End().x && a.origin.y < b.End().y && b.origin.y < a.End().y;
}

/// The box around a text's letters, centred in its rectangle.
Area Letters(const Text& text) {
    const Vec2 extent = LayOutText(text.GetText(), text, {}).extent;
    return {text.Self().Require<Rect>().ScreenArea().Center() - extent / 2.0f, extent};
}

/// The box on the screen around a label's letters, which stand upright before the camera.
Area Letters(const WorldText& label, const Camera& camera) {
    const Vec2 half = LayOutText(label.GetText(), label, {}).extent / 2.0f;
    const Quat turn = camera.Self().Rotation();
    Vec2 low(std::numeric_limits<float>::max()), high(std::numeric_limits<float>::lowest());
    for (const Vec2 corner : {Vec2(-1, -1), Vec2(-1, 1), Vec2(1, -1), Vec2(1, 1)}) {
        const Vec3 world = label.Self().Position() + turn * Vec3(corner * half, 0);
        const Vec2 seen(camera.WorldToScreenPoint(world));
        low = glm::min(low, seen);
        high = glm::max(high, seen);
    }
    return {low, high - low};
}

class BrawlStart : public TankBrawlTest, public testing::WithParamInterface<IVec2> {};

TEST_P(BrawlStart, ShowsEveryLevelLabelClearOfTheTitleTheRulesAndTheKeyCounter) {
    Enter({.size = GetParam()});
    const std::vector<std::pair<std::string, Area>> header = {
        {"title", Letters(FindObject("title")->Require<Text>())},
        {"rules", FindObject("rules")->Require<Rect>().ScreenArea()},
        {"keys", FindObject("keys")->Require<Rect>().ScreenArea()},
        {"key icon", FindObject("keyFlyEndPosTr")->Require<Rect>().ScreenArea()},
    };
    const Camera& camera = *Camera::Main();
    int labels = 0;
    for (const WorldText* label : FindComponents<WorldText>()) {
        const Area seen = Letters(*label, camera);
        if (seen.origin.x > Screen::kWidth || seen.End().x < 0 || seen.origin.y > Screen::Size().y) continue;
        ++labels;
        for (const auto& [name, area] : header) {
            EXPECT_FALSE(Covers(seen, area))
                << label->Self().Parent()->Parent()->Parent()->name << "'s label is under the " << name;
        }
    }
    EXPECT_GE(labels, 3) << "the player and some bots are in sight";
}

INSTANTIATE_TEST_SUITE_P(Screens, BrawlStart,
                         testing::Values(IVec2(540, 960), IVec2(540, 1200), IVec2(768, 1024), IVec2(1280, 720)),
                         [](const auto& info) {
                             return std::to_string(info.param.x) + "x" + std::to_string(info.param.y);
                         });

}  // namespace
