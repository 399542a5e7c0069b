// Music ships as Ogg Vorbis. What the game decodes must sound as the mastered song did: as loud, with the same
// spectrum, as long to the sample, and with no fault at its loop point.

#define OV_EXCLUDE_STATIC_CALLBACKS
#include <fmt/core.h>
#include <gtest/gtest.h>
#include <unistd.h>
#include <vorbis/vorbisfile.h>

#include <nlohmann/json.hpp>

#include "bake/files.h"
#include "bake/sound/effects.h"
#include "bake/sound/master.h"
#include "bake/sound/sound.h"

namespace {

using namespace Bake;

std::vector<Track> Decode(const std::string& bytes) {
    const auto path = std::filesystem::path(testing::TempDir()) / fmt::format("jandor-music-{}.ogg", getpid());
    WriteFile(path, bytes);
    OggVorbis_File file;
    EXPECT_EQ(ov_fopen(path.c_str(), &file), 0);
    std::vector<Track> channels(static_cast<std::size_t>(ov_info(&file, -1)->channels), Track{{}, true});
    float** pcm = nullptr;
    int stream = 0;
    for (long read; (read = ov_read_float(&file, &pcm, 4096, &stream)) > 0;) {
        for (std::size_t channel = 0; channel < channels.size(); ++channel) {
            channels[channel].samples.insert(channels[channel].samples.end(), pcm[channel], pcm[channel] + read);
        }
    }
    ov_clear(&file);
    std::filesystem::remove(path);
    return channels;
}

float Decibels(double level) {
    return static_cast<float>(20 * std::log10(level + 1e-12));
}

float Rms(const Samples& samples, std::size_t from, std::size_t count) {
    double sum = 0;
    for (std::size_t i = from; i < from + count; ++i) sum += static_cast<double>(samples[i]) * samples[i];
    return static_cast<float>(std::sqrt(sum / static_cast<double>(count)));
}

/// The level of each octave from 31 Hz to 16 kHz in each tenth of a second, in dB: what the ear tells apart.
std::vector<std::vector<float>> Spectrogram(const Samples& samples) {
    const std::size_t window = SampleCount(0.1);
    std::vector<std::vector<float>> bands;
    for (float centre = 31.25F; centre < 20000; centre *= 2) {
        Filter octave;
        octave.Tune(centre, std::numbers::sqrt2_v<float>);
        Samples band(samples.size());
        std::ranges::transform(samples, band.begin(), [&](float sample) { return octave.Band(sample); });
        std::vector<float>& levels = bands.emplace_back();
        for (std::size_t at = 0; at + window <= band.size(); at += window)
            levels.push_back(Decibels(Rms(band, at, window)));
    }
    return bands;
}

/// The 95th percentile of how far the octaves of `is` stray from those of `was`, in dB, over the octaves that are
/// heard: those within 30 dB of the loudest octave of their tenth of a second.
float SpectrumStray(const Samples& was, const Samples& is) {
    const auto wasBands = Spectrogram(was), isBands = Spectrogram(is);
    std::vector<float> strays;
    for (std::size_t window = 0; window < wasBands[0].size(); ++window) {
        float loudest = -200;
        for (const auto& band : wasBands) loudest = std::max(loudest, band[window]);
        for (std::size_t band = 0; band < wasBands.size(); ++band) {
            if (wasBands[band][window] < loudest - 30) continue;
            strays.push_back(std::abs(isBands[band][window] - wasBands[band][window]));
        }
    }
    std::ranges::sort(strays);
    return strays[strays.size() * 95 / 100];
}

/// How far the decoded channel strays from the master over a stretch, against how loud the master is there.
float StrayInDecibels(const Samples& master, const Samples& decoded, std::size_t from, std::size_t count) {
    Samples error(count);
    for (std::size_t i = 0; i < count; ++i) error[i] = decoded[from + i] - master[from + i];
    return Decibels(Rms(error, 0, count)) - Decibels(Rms(master, from, count));
}

TEST(Music, EverySongDecodesAsItWasMastered) {
    const std::string album = ReadFile(MUSIC_SOURCE);
    constexpr std::size_t kEdge = 1024;  // samples at each end of a loop, where a fault would click
    std::size_t wavBytes = 0, oggBytes = 0;
    const Json songs = Json::parse(album).at("songs");
    for (const auto& song : songs.items()) {
        SCOPED_TRACE(song.key());
        const std::vector<Track> master = MixSong(album, song.key());
        const std::string ogg = EncodeVorbis(master);
        const std::vector<Track> decoded = Decode(ogg);
        ASSERT_EQ(decoded.size(), master.size());
        const std::size_t frames = master[0].samples.size();
        wavBytes += EncodeWav(master).size();
        oggBytes += ogg.size();

        for (std::size_t channel = 0; channel < master.size(); ++channel) {
            const Samples& was = master[channel].samples;
            const Samples& is = decoded[channel].samples;
            ASSERT_EQ(is.size(), frames) << "a loop of another length would drift or leave a gap";
            const float louder = Decibels(Loudness(is)) - Decibels(Loudness(was));
            EXPECT_NEAR(louder, 0, 0.15F);

            const float spectrum = SpectrumStray(was, is);
            EXPECT_LT(spectrum, 0.3F) << "the ear would hear it change";

            const float overall = StrayInDecibels(was, is, 0, frames);
            const float atTheLoopPoint =
                std::max(StrayInDecibels(was, is, 0, kEdge), StrayInDecibels(was, is, frames - kEdge, kEdge));
            EXPECT_LT(overall, -20);
            EXPECT_LT(atTheLoopPoint, overall + 6) << "the loop point is coded worse than the rest";
            RecordProperty(fmt::format("{}_{}", song.key(), channel),
                           fmt::format("louder {:+.3f} dB, octaves {:.2f} dB, waveform {:.1f} dB, at the loop point "
                                       "{:.1f} dB",
                                       louder, spectrum, overall, atTheLoopPoint));
        }
    }
    RecordProperty("wav_bytes", std::to_string(wavBytes));
    RecordProperty("ogg_bytes", std::to_string(oggBytes));
    EXPECT_LT(oggBytes * 8, wavBytes) << "music takes most of what ships";
}

}  // namespace
