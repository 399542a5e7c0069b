/*
 * Checks sound at three depths, each fixture building on the one before. `Sound` needs no device
 * and asks only whether sources count as playing, and for how long. `Mix` opens a loopback device
 * and renders it in step with the frames, so tests can measure level and clicks in the samples
 * themselves. `Music` adds a looping streamed tune, whose recordings are compared sample by sample
 * to show that nothing is lost, repeated or out of place.
 */
#include "engine/audio/audio.h"

#include <gmock/gmock.h>

#include <unistd.h>

#include <fstream>

#include "engine/audio/measure.h"
#include "engine/audio/mixer.h"
#include "engine/core/application.h"
#include "engine/jobs/job.h"
#include "engine/runtime/runtime.h"
#include "support/engine_test.h"

namespace {

constexpr const char* kSecond = "tests/tones/second";

class Sound : public EngineTest {
protected:
    // The settings are spliced into the JSON of the "sound" component, so an empty string gives a
    // source without a clip.
    static AudioSource& Source(const std::string& settings) {
        return SpawnJson(R"({"name": "speaker", "sound": {)" + settings + "}}").Require<AudioSource>();
    }
    static AudioSource& Hum() { return Source(R"("clip": "tests/tones/hum", "loop": true, "playOnEnable": true)"); }

    // Gives up after 600 frames, so a source that never ends yields a wrong duration instead of a
    // hanging test. A source already silent yields 0.
    static float SecondsUntilSilent(const AudioSource& source) {
        int frames = 0;
        for (; source.IsPlaying() && frames < 600; ++frames) Frames(1);
        return static_cast<float>(frames) * kFrame;
    }
};

TEST_F(Sound, LastsByPitchAndRealTime) {
    AudioSource& source = Source(R"("clip": "tests/tones/second")");
    EXPECT_FALSE(source.IsPlaying());
    // Game time at a tenth of its speed must not stretch the sound: at pitch 2 it still lasts half
    // its length in real time, at 0.5 twice.
    Time::SetScale(0.1f);
    for (const float pitch : {1.0f, 2.0f, 0.5f}) {
        source.pitch = pitch;
        source.Play();
        EXPECT_NEAR(SecondsUntilSilent(source), source.clip->Length() / pitch, kFrame);
    }
}

// The half second before the second `Play` is forgotten, and only the quarter second after it
// counts. Neither the two paused seconds nor the two held ones use up the clip, so its length less
// 0.25 remains.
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
    // With no clip, both calls must leave the source silent without an error.
    source.Play();
    source.PlayOneShot(nullptr);
    EXPECT_FALSE(source.IsPlaying());

    // Looping belongs to the source's own clip; a one-shot still ends after its second.
    source.loop = true;
    source.PlayOneShot(LoadClip(kSecond));
    EXPECT_NEAR(SecondsUntilSilent(source), 1, 0.05f);

    source.PlayOneShot(LoadClip(kSecond));
    // Disabling ends the one-shot under way, and the one asked for afterwards must not start.
    source.SetEnabled(false);
    source.PlayOneShot(LoadClip(kSecond));
    EXPECT_FALSE(source.IsPlaying());
}

// The limit counts the first one-shot too: it survives until the last of the `kMostOneShots` later
// ones begins. The hum was started as a source's own clip, so it is not given up although it is
// older.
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
    // Leaves OpenAL Soft only the ALSA backend, and ALSA without a configuration, so that opening
    // a device fails on any machine. Libraries may write to stderr on their own, hence the
    // capture.
    setenv("ALSOFT_DRIVERS", "alsa", 1);
    setenv("ALSA_CONFIG_PATH", "/nonexistent", 1);
    testing::internal::CaptureStderr();
    Audio::OpenDevice();
    const AudioSource& source = Hum();
    Run(0.5f);
    Audio::CloseDevice();
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
    // Playing is tracked without a device, so game code that waits for a sound behaves the same.
    EXPECT_TRUE(source.IsPlaying());
}

class Mix : public Sound {
protected:
    struct Heard {
        std::vector<float> left, right;
        float Level() const { return Rms(left) + Rms(right); }
    };

    // The device is open before a derived fixture's members or a test's body create any source.
    Mix() { Audio::OpenLoopback(); }
    ~Mix() override { Audio::CloseDevice(); }

    // Frames and rendering alternate, one `kFrame` of sound for each frame, so changes made by a
    // frame are heard in the very next stretch. The interleaved stereo is then split into its two
    // sides.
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

// Each way is switched off and on again while one unbroken recording runs, so a jump at either
// switch ends up inside `heard`.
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
        // One frame from before the change, so that the step into it is recorded as well.
        std::vector<float> heard = Listen(1).left;
        for (const bool off : {true, false}) {
            silence(off);
            // These two frames hold the ramp: they count for clicks but not for the settled level.
            std::ranges::copy(Listen(2).left, std::back_inserter(heard));
            const Heard settled = Listen(6);
            std::ranges::copy(settled.left, std::back_inserter(heard));
            EXPECT_NEAR(settled.Level(), off ? 0 : full.Level(), 0.003f);
        }
        // The hum's own steepest step sets the scale; a cut in mid-wave would leap far beyond
        // twice that.
        EXPECT_LT(LargestStep(heard), 2 * LargestStep(full.left));
    }
}

TEST_F(Mix, PositionalSoundsFadeEvenlyAndComeFromTheirSide) {
    SpawnJson(R"({"listener": {}, "rotation": [0, 90, 0]})");
    AudioSource& source = Hum();
    source.positional = true;
    source.maxDistance = 30;
    // Moves the source and waits out the ramp, so that one position does not colour the
    // measurement of the next.
    const auto from = [&](Vec3 position) {
        source.Self().SetPosition(position);
        return Settled();
    };
    const float full = from({10, 0, 0}).Level();
    // The fall is linear up to `maxDistance`: 20 units are left of 30 at distance 10, and 10 units
    // at distance 20, which is half.
    EXPECT_NEAR(from({20, 0, 0}).Level() / full, 0.5f, 0.02f);
    EXPECT_NEAR(from({31, 0, 0}).Level(), 0, 1e-4f);
    // The listener is turned to face +x, which puts -z on its right.
    const Heard onTheRight = from({0, 0, -10});
    EXPECT_GT(Rms(onTheRight.right), 2 * Rms(onTheRight.left));
}

/// Music, streamed from its file: a bar that lasts one second, as 60 frames of 735 samples.
class Music : public Mix {
protected:
    static constexpr int kBarFrames = 60;

    // The base has opened the loopback by now, so the tune is at its very start when a test first
    // listens.
    Music() : tune(Source(R"("clip": "tests/tunes/bar", "loop": true, "playOnEnable": true)")) {
        EXPECT_TRUE(tune.clip->streamed);
        EXPECT_EQ(tune.clip->frames, kBarFrames * 735);
    }

    /// The largest difference between two recordings of the same length, against the loudest of the first.
    static float Mismatch(const Heard& heard, const Heard& expected) {
        float largest = 0, loudest = 0;
        for (std::size_t i = 0; i < expected.left.size(); ++i) {
            largest = std::max(
                {largest, std::abs(heard.left[i] - expected.left[i]), std::abs(heard.right[i] - expected.right[i])});
            loudest = std::max(loudest, std::abs(expected.left[i]));
        }
        return largest / loudest;
    }

    AudioSource& tune;
};

TEST_F(Music, RunsOnAcrossItsLoopPointAndASceneLoadWithNoGap) {
    // The worker that decodes ahead goes at its own pace, which the frames of a test far outrun.
    Job::SetLockstep(false);
    Scenes::SetList({{"Next", [] {}}});
    tune.Self().KeepAcrossScenes();
    // Half a bar in, so that the loop point falls in the middle of each recording and not at its
    // edge.
    Listen(kBarFrames / 2);
    // Each second holds a loop point, and a second later the same is heard again only if nothing was lost or repeated.
    const Heard first = Listen(kBarFrames);
    Scenes::Load("Next");
    const Heard second = Listen(kBarFrames);
    ASSERT_GT(first.Level(), 0.05f);
    EXPECT_LT(Mismatch(second, first), 1e-3f);
    // The limit comes from the first half of the recording alone, which ends before the loop
    // point; a click at the loop thus cannot raise its own limit.
    EXPECT_LT(LargestStep(second.left), 2 * LargestStep(std::span(first.left).first(first.left.size() / 2)));
}

TEST_F(Music, TakesUpWhereItWasAfterSilenceAndAPauseWithoutAClick) {
    struct Way {
        const char* name;
        std::function<void(bool)> silence;
        // True if the tune stands still while silenced; otherwise it runs on unheard and comes
        // back further along.
        bool holdsItsPlace;
    };
    const Way ways[] = {
        {"volume", [](bool off) { Audio::SetVolume(off ? 0 : 1); }, false},
        {"mute", [&](bool off) { tune.mute = off; }, false},
        {"application pause", Runtime::SetPaused, true},
    };
    Listen(kBarFrames / 2);
    const Heard bar = Listen(kBarFrames);  // the bar from its middle on, as it sounds at every place
    int place = kBarFrames / 2;            // frames into the bar
    for (const Way& way : ways) {
        SCOPED_TRACE(way.name);
        // Silenced a quarter of a bar past where the recording starts, for a third of a bar.
        Listen(kBarFrames / 4);
        way.silence(true);
        Listen(kBarFrames / 3);
        way.silence(false);
        // Kept apart from `after`: the level is still rising here, so these frames are checked for
        // a click but not against the bar.
        const Heard comingBack = Listen(6);
        const Heard after = Listen(kBarFrames / 2);
        // For the volume, 30 + 15 + 6 + 20 = 71 frames, that is frame 11 of the next bar. For a
        // pause the 20 silent frames drop out.
        place += kBarFrames / 4 + 6 + (way.holdsItsPlace ? 0 : kBarFrames / 3);

        // Cuts the expected stretch out of `bar`, wrapping at its end. `bar` begins at frame 30,
        // so place 71 starts 41 frames into it and wraps after 19. The two added lengths keep the
        // index from going negative.
        const auto fromBar = [&](int frame, int frames) {
            const auto at = [&](const std::vector<float>& side) {
                std::vector<float> stretch;
                for (int i = 0; i < frames * 735; ++i) {
                    stretch.push_back(side[((frame - kBarFrames / 2) * 735 + i + side.size() * 2) % side.size()]);
                }
                return stretch;
            };
            return Heard{at(bar.left), at(bar.right)};
        };
        EXPECT_LT(Mismatch(after, fromBar(place, kBarFrames / 2)), 1e-3f) << "it lost its place";
        EXPECT_LT(LargestStep(comingBack.left), 2 * LargestStep(bar.left)) << "it clicks";
        place += kBarFrames / 2;
    }
}

TEST_F(Music, GoesOnAfterAStallThatEmptiedItsQueue) {
    const float level = Settled().Level();
    Audio::RenderLoopback(2);  // the device plays on while no frame comes
    // It has to sound again, not to take up at a given place, so the tolerance is wide.
    EXPECT_NEAR(Settled().Level(), level, level / 2);
}

TEST_F(Music, ADamagedFileIsOneErrorThatNamesItAndSilence) {
    const std::string good = ReadAsset("tests/tunes/bar.ogg");
    // The process id keeps test runs side by side from writing to the same file.
    const std::string name = "tests/tunes/damaged" + std::to_string(getpid());
    const auto write = [&](const std::string& bytes) {
        // The stream is a temporary, closed at the end of the statement, so the file is complete
        // before it is loaded.
        std::ofstream(AssetPath(name + ".ogg"), std::ios::binary) << bytes;
    };
    write("not music at all");
    EXPECT_THAT([&] { LoadClip(name); },
                testing::ThrowsMessage<ContentError>(testing::HasSubstr(name + ".ogg: not an Ogg Vorbis file")));

    // The headers hold, but the middle of the sound is gone.
    std::string damaged = good;
    std::fill(damaged.begin() + static_cast<std::ptrdiff_t>(damaged.size() / 2),
              damaged.begin() + static_cast<std::ptrdiff_t>(damaged.size() * 3 / 4), 'x');
    write(damaged);
    // The name that failed above must load now, so a failed load may not be remembered.
    tune.clip = LoadClip(name);
    tune.Play();
    // Three bars give the looping tune time to meet the damage more than once, yet exactly one
    // error is expected below. The file is removed only afterwards, as it is streamed while
    // playing.
    Listen(3 * kBarFrames);
    std::filesystem::remove(AssetPath(name + ".ogg"));
    EXPECT_THAT(TakeErrors(), testing::ElementsAre(testing::HasSubstr(name + ".ogg: damaged")));
    EXPECT_NEAR(Settled().Level(), 0, 1e-4f);
    EXPECT_TRUE(tune.IsPlaying());
}

// Over the same 70 frames, five equal sounds begun in one frame must be as loud as one. The
// hundred ticks before them would use up the channels if finished ones were not taken again, and
// the sounds would then be missing.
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
