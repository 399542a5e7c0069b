/*
 * Checks small game behaviours from the outside: a test spawns one from JSON, causes a touch, a
 * drag, a scene load or a passage of time, and looks at the objects, sounds or saved values that
 * result. Touch() provides the colliding body, and its tag decides how a behaviour answers. Some
 * behaviours work together with the shared sound manager, which is spawned before it is needed.
 */
#include "engine/audio/audio_source.h"
#include "engine/core/screen.h"
#include "engine/input/input.h"
#include "engine/render/mesh_renderer.h"
#include "engine/storage/preferences.h"
#include "engine/text/world_text.h"
#include "engine/ui/image.h"
#include "frame/containers.h"
#include "frame/sound_manager.h"
#include "frame_test.h"

namespace {

class BehavioursTest : public FrameTest {
protected:
    // The tag is set before the first frame runs, so the contact already finds it. The body stays
    // where it is after the touch unless something destroys it.
    static void Touch(const std::string& tag) {
        SpawnJson(R"({"collider": {}, "body": {"kinematic": true}})").tag = tag;
        Run(0.3f);
    }

    /// The red of the light's emission after each frame in which it changed.
    static std::vector<float> GlowOver(float seconds, const std::string& settings) {
        const Object& car = SpawnJson(R"({"MaterialGlowVehicle": {)" + settings + R"(}, "children": [
            {"name": "lightObject", "children": [{"material": {"emission": "#ff0000"}}]}]})");
        // Starts with the red the light is spawned with, so a light left alone yields just this
        // one entry.
        std::vector<float> seen{1};
        for (long frame = std::lround(seconds / kFrame); frame > 0; --frame) {
            Frames(1);
            // Looked up anew in each frame, so the reading stays right if the renderer is given
            // another material.
            const float red = car.GetInChildren<MeshRenderer>()->material->emission.r;
            if (red != seen.back()) seen.push_back(red);
        }
        return seen;
    }
};

TEST_F(BehavioursTest, LightsBlinkPulseOrStayAsTheyAre) {
    EXPECT_EQ(GlowOver(0.5f, R"("fastGlow": true)"), (std::vector<float>{1, 60, 0, 60}));
    EXPECT_EQ(GlowOver(0.5f, R"("slowGlow": false)"), std::vector<float>{1});
    const std::vector<float> pulse = GlowOver(5, "");
    // Keeps the indices below within the list. The pulse falls from 60 at index 1 to 0 at 61, one
    // per change, climbs to 60 at 121 and falls again.
    ASSERT_GT(pulse.size(), 122u);
    EXPECT_EQ((std::vector{pulse[1], pulse[2], pulse[61], pulse[121], pulse[122]}),
              (std::vector<float>{60, 59, 0, 60, 59}));
}

TEST_F(BehavioursTest, OnlyThePlayerOpensAGate) {
    const Object& gate = SpawnJson(R"({"collider": {"trigger": true}, "Bridge": {"IsGate": true}, "children": [
        {"name": "button"}, {"name": "Bridge_Collider"}, {"name": "gate1"}, {"name": "gate2"}]})");
    Spawn("hub/sound_manager");
    // The bot comes first, while the gate is still closed; after the player's touch its answer
    // could not be told apart.
    Touch("Bot");
    EXPECT_TRUE(gate.Child(1).IsActive());
    Touch("Player");
    EXPECT_FALSE(gate.Child(1).IsActive());
    EXPECT_FLOAT_EQ(gate.Child(0).LocalPosition().y, -0.315f);
    // 270 is -90, so the two wings swing in opposite directions.
    EXPECT_TRUE(Near(gate.Child(2).Euler(), {0, 270, 0}));
    EXPECT_TRUE(Near(gate.Child(3).Euler(), {0, 90, 0}));
    EXPECT_TRUE(SoundManager::SharedManager()->sfxAuidoSource->IsPlaying());
}

TEST_F(BehavioursTest, ACutterTakesOnlyGrassAndItsPuffGoesAfterASecond) {
    SpawnJson(R"({"collider": {"trigger": true}, "GrassCutter": {"_grassHitEffect": "tests/frame/puff"}})");
    Touch("2");
    // The grass is touched last, so its puff is at most 0.3 seconds old at the next check and
    // surely over a second old after the run.
    Touch("1");
    EXPECT_TRUE(FindWithTag("2") && !FindWithTag("1") && FindObject("puff"));
    Run(1);
    EXPECT_FALSE(FindObject("puff"));
}

TEST_F(BehavioursTest, AWallShowsTheSignOfAGainOnly) {
    for (const auto& [value, shown] : {std::pair{"3", "+3"}, {"0", "0"}, {"-3", "-3"}}) {
        const Object& wall = SpawnJson(
            std::string(R"({"children": [{"name": "text", "worldText": {}}], "wallPower": {"wallPowerValue": )") +
            value + "}}");
        // A wall without a text child has to get through its first frame as well.
        SpawnJson(R"({"wallPower": {}})");
        Frames(1);
        EXPECT_EQ(wall.GetInChildren<WorldText>()->GetText(), shown);
    }
}

TEST_F(BehavioursTest, ADragTurnsAModelOnlyIfItBeganOnIt) {
    SpawnJson(R"({"camera": {}, "position": [0, 0, -10]})");
    const Object& model = SpawnJson(R"({"collider": {}, "DragToRotate": {}})");
    // The camera looks at the model from 10 units away, so the middle of the screen lies on it and
    // the corner does not. The same 300 units of drag are used for both.
    for (const auto& [start, yaw] : {std::pair{Vec2(10), 0.0f}, {Screen::Size() / 2.0f, 235.0f}}) {
        Input::PostPress(start);
        Input::PostMove(start + Vec2(300, 0));
        Input::PostRelease();
        Frames(4);
        EXPECT_NEAR(model.Euler().y, yaw, 0.01f);
    }
}

TEST_F(BehavioursTest, ADelayedEffectOutlastsAStopAndASecondManagerGivesWay) {
    SoundManager& sounds = Spawn("hub/sound_manager").Require<SoundManager>();
    // A reference that turns empty when its object is destroyed, which is how the check below sees
    // that the second manager has gone.
    const Ref<Object> second = Spawn("hub/sound_manager");
    sounds.PlaySFX(sounds.fail);
    sounds.PlaySFXDelayed(sounds.FinalDanceSFX);
    sounds.PlayGameMusicBG();
    // Stops the effect that is playing, but neither the music nor the effect still waiting.
    sounds.StopSFX();
    // The delay is one second: silence at 0.9, sound at 1.1.
    Run(0.9f);
    EXPECT_FALSE(sounds.sfxAuidoSource->IsPlaying());
    Run(0.2f);
    EXPECT_TRUE(sounds.sfxAuidoSource->IsPlaying() && sounds.backgroundAudioSource->IsPlaying());
    EXPECT_FALSE(second);
    EXPECT_EQ(SoundManager::SharedManager(), &sounds);
}

TEST_F(BehavioursTest, APictureFollowsTheLanguageOrFallsBackToTheFirst) {
    // Simplified Chinese picks the second picture. Both an unrelated language and traditional
    // Chinese fall back to the first, so the region counts, not just "zh".
    for (const auto& [locale, sprite] :
         {std::pair{"de_DE", "ui/icons/coin"}, {"zh_CN.UTF-8", "ui/icons/key"}, {"zh_TW", "ui/icons/coin"}}) {
        setenv("LC_ALL", locale, 1);
        const Object& picture = SpawnJson(
            R"({"image": {}, "LocalizationReplacer": {"localizationDatas": [{"Image": "ui/icons/coin"}, {"Image": "ui/icons/key"}]}})");
        Frames(1);
        EXPECT_EQ(picture.Require<Image>().sprite, LoadTexture(sprite)) << locale;
    }
}

TEST_F(BehavioursTest, ALoadIsCountedUnlessItsIndexEqualsTheCount) {
    Scenes::SetList({{"A", [] {}}, {"B", [] {}}});
    SpawnJson(R"({"SceneLoadCounter": {"DontDestroyLoad": true}})");
    // The count stands at 0, 1 and 2 before these loads, which differs from 1, 0 and 1, so all
    // three are counted.
    for (const int index : {1, 0, 1}) {
        Scenes::Load(index);
        Frames(1);
    }
    EXPECT_EQ(Preferences::GetInt("Count"), 3);
}

TEST(ContainerTest, TheFirstNameThatHoldsTheDigitsWins) {
    const Scripts::ObjectContainerSO hats{{"set4/Hat2", "set4/Hat14", "set4/Hat4"}};
    // The 4 in the folder "set4" does not count, or Hat2 would win. Hat14 contains the digit and
    // stands before Hat4, so order decides, not the better match.
    EXPECT_EQ(hats.GetObject(4), "set4/Hat14");
    EXPECT_FALSE(hats.GetObject(7));
}

}  // namespace
