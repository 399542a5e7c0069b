#include "engine/audio/audio.h"

#include <gmock/gmock.h>

#include <thread>

#include "engine/audio/measure.h"
#include "engine/audio/mixer.h"
#include "engine/runtime/runtime.h"
#include "support/engine_test.h"

namespace {

constexpr const char* kSecond = "tests/tones/second";

class Sound : public EngineTest {
protected:
    static AudioSource& Source(const std::string& settings) {
        return SpawnJson(R"({"name": "speaker", "sound": {)" + settings + "}}").Require<AudioSource>();
    }
    static AudioSource& Hum() { return Source(R"("clip": "tests/tones/hum", "loop": true, "playOnEnable": true)"); }

    static float SecondsUntilSilent(const AudioSource& source) {
        int frames = 0;
        for (; source.IsPlaying() && frames < 600; ++frames) Frames(1);
        return static_cast<float>(frames) * kFrame;
    }
};

TEST_F(Sound, LastsByPitchAndRealTime) {
    AudioSource& source = Source(R"("clip": "tests/tones/second")");
    EXPECT_FALSE(source.IsPlaying());
    Time::SetScale(0.1f);
    for (const float pitch : {1.0f, 2.0f, 0.5f}) {
        source.pitch = pitch;
        source.Play();
        EXPECT_NEAR(SecondsUntilSilent(source), source.clip->Length() / pitch, kFrame);
    }
}

TEST_F(Sound, PlayRestartsButGoesOnAfterAPauseOrAHold) {
    AudioSource& source = Source(R"("clip": "tests/tones/second", "playOnEnable": true)");
    Run(0.5f);
    source.Play();
    Run(0.25f);
    source.Pause();
    EXPECT_FALSE(source.IsPlaying());
    Run(2);
    source.Play();
    Time::SetHeld(true);
    Run(2);
    Time::SetHeld(false);
    EXPECT_NEAR(SecondsUntilSilent(source), source.clip->Length() - 0.25f, 2 * kFrame);
}

TEST_F(Sound, OneShotsCountAsPlayingAndEndWithTheSource) {
    AudioSource& source = Source("");
    source.Play();
    source.PlayOneShot(nullptr);
    EXPECT_FALSE(source.IsPlaying());

    source.loop = true;
    source.PlayOneShot(LoadClip(kSecond));
    EXPECT_NEAR(SecondsUntilSilent(source), 1, 0.05f);

    source.PlayOneShot(LoadClip(kSecond));
    source.SetEnabled(false);
    source.PlayOneShot(LoadClip(kSecond));
    EXPECT_FALSE(source.IsPlaying());
}

TEST_F(Sound, AFloodOfOneShotsEndsTheOldestButNeverTheMusic) {
    const AudioSource& music = Hum();
    AudioSource& first = Source("");
    first.PlayOneShot(LoadClip(kSecond));
    for (int i = 0; i < Mixer::kMostOneShots; ++i) {
        EXPECT_TRUE(first.IsPlaying());
        PlaySound(kSecond);
        Frames(1);
    }
    EXPECT_FALSE(first.IsPlaying());
    EXPECT_TRUE(music.IsPlaying());
}

TEST_F(Sound, AMissingClipNamesItselfAndItsObject) {
    EXPECT_THAT([] { Source(R"("clip": "sounds/none")"); },
                testing::ThrowsMessage<ContentError>(
                    testing::AllOf(testing::HasSubstr("speaker"), testing::HasSubstr("sounds/none"))));
}

TEST_F(Sound, NoDeviceIsSilenceWithoutComplaint) {
    setenv("ALSOFT_DRIVERS", "alsa", 1);
    setenv("ALSA_CONFIG_PATH", "/nonexistent", 1);
    testing::internal::CaptureStderr();
    Audio::OpenDevice();
    const AudioSource& source = Hum();
    Run(0.5f);
    Audio::CloseDevice();
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
    EXPECT_TRUE(source.IsPlaying());
}

class Mix : public Sound {
protected:
    struct Heard {
        std::vector<float> left, right;
        float Level() const { return Rms(left) + Rms(right); }
    };

    Mix() { Audio::OpenLoopback(); }
    ~Mix() override { Audio::CloseDevice(); }

    static Heard Listen(int frames) {
        std::vector<float> mix;
        for (int i = 0; i < frames; ++i) {
            Frames(1);
            std::ranges::copy(Audio::RenderLoopback(kFrame), std::back_inserter(mix));
        }
        return {ChannelOf(mix, 0, 2), ChannelOf(mix, 1, 2)};
    }

    /// What is heard once changes have ramped in.
    static Heard Settled() {
        Listen(3);
        return Listen(6);
    }
};

TEST_F(Mix, EveryWayOfSilencingWorksAndComesBackWithoutAClick) {
    AudioSource& source = Hum();
    const Heard full = Settled();
    ASSERT_GT(full.Level(), 0.05f);

    const std::pair<const char*, std::function<void(bool)>> ways[] = {
        {"volume", [](bool off) { Audio::SetVolume(off ? 0 : 1); }},
        {"mute", [&](bool off) { source.mute = off; }},
        {"source pause", [&](bool off) { off ? source.Pause() : source.Play(); }},
        {"hold", Time::SetHeld},
        {"application pause", Runtime::SetPaused},
        {"hiding", [&](bool off) { source.Self().SetActive(!off); }},
    };
    for (const auto& [name, silence] : ways) {
        SCOPED_TRACE(name);
        std::vector<float> heard = Listen(1).left;
        for (const bool off : {true, false}) {
            silence(off);
            std::ranges::copy(Listen(2).left, std::back_inserter(heard));
            const Heard settled = Listen(6);
            std::ranges::copy(settled.left, std::back_inserter(heard));
            EXPECT_NEAR(settled.Level(), off ? 0 : full.Level(), 0.003f);
        }
        EXPECT_LT(LargestStep(heard), 2 * LargestStep(full.left));
    }
}

TEST_F(Mix, PositionalSoundsFadeEvenlyAndComeFromTheirSide) {
    SpawnJson(R"({"listener": {}, "rotation": [0, 90, 0]})");
    AudioSource& source = Hum();
    source.positional = true;
    source.maxDistance = 30;
    const auto from = [&](Vec3 position) {
        source.Self().SetPosition(position);
        return Settled();
    };
    const float full = from({10, 0, 0}).Level();
    EXPECT_NEAR(from({20, 0, 0}).Level() / full, 0.5f, 0.02f);
    EXPECT_NEAR(from({31, 0, 0}).Level(), 0, 1e-4f);
    const Heard onTheRight = from({0, 0, -10});
    EXPECT_GT(Rms(onTheRight.right), 2 * Rms(onTheRight.left));
}

TEST_F(Mix, MusicComesInOnceLoadedAndAgainAfterBeingUnloaded) {
    AudioSource& source = Source(R"("clip": "music/race", "loop": true)");
    for (int round = 0; round < 2; ++round) {
        source.Play();
        for (int tries = 0; tries < 3000 && Listen(1).Level() < 0.01f; ++tries) {
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        EXPECT_GT(Listen(30).Level(), 0.01f);
        source.Stop();
        Listen(10);
        EXPECT_NEAR(Settled().Level(), 0, 1e-4f);
    }
}

TEST_F(Mix, TwinsPlayOnceAndChannelsAreReused) {
    PlaySound(kSecond);
    const float single = Listen(70).Level();
    ASSERT_GT(single, 0.05f);
    for (int i = 0; i < 100; ++i) {
        PlaySound("sounds/ui/tick");
        Listen(1);
    }
    Listen(10);
    for (int i = 0; i < 5; ++i) PlaySound(kSecond);
    EXPECT_NEAR(Listen(70).Level(), single, 0.003f);
}

}  // namespace
