/*
 * Renders a song recipe to two mastered channels. ReadScore lays the parts out in bars, Tempo
 * turns bars into seconds, and Perform plays each part on a looping track of its own. RenderSong
 * levels and pans the parts, and gathers their reverb sends on one track that is reverberated at
 * the end. The part, side and reverb tracks are copies of one silence, so they share a length and
 * a tail past the end wraps to the start. BakeSongs encodes the result, and MixSong hands it back
 * as it is.
 */
#include <nlohmann/json.hpp>

#include "bake/sound/effects.h"
#include "bake/sound/layer.h"
#include "bake/sound/master.h"
#include "bake/sound/score.h"
#include "bake/sound/sound.h"

namespace Bake {
namespace {

constexpr float kMusicLoudness = -24;  // dB; under the effects, which lose 4 dB when a device centres them
constexpr float kSoftHit = 0.45F;
constexpr float kOffBeat = 0.85F;  // a player leans on the beats
constexpr float kEchoBars = 3 / 16.0F;

struct Instrument {
    std::vector<Layer> layers;
    int lowest = 0;  // the note that chords and their degrees are built from
    float gain = 0;  // dB
    float pan = 0, echo = 0, reverb = 0;
};

Instrument ReadInstrument(const Json& recipe) {
    Fields fields(recipe);
    Instrument instrument;
    ForEachLayer(fields, [&](Fields& layer) { instrument.layers.push_back(ReadLayer(layer)); });
    instrument.lowest = ParseNote(fields.Text("from", "G3"));
    instrument.gain = fields.Number("gain", 0, -40, 6);
    instrument.pan = fields.Number("pan", 0, -1, 1);
    instrument.echo = fields.Number("echo", 0, 0, 0.8F);
    instrument.reverb = fields.Number("reverb", 0, 0, 1);
    // Without "layers" the instrument and its layer share these fields, so leftovers can be told
    // only after both have been read.
    fields.RejectOthers();
    return instrument;
}

struct Tempo {
    double barSeconds = 0;
    double swing = 0;  // how late the eighth between two beats comes, as a share of an eighth

    double Seconds(double bars) const {
        const double beats = bars * 4;
        // This is 0 on a beat and 0.5 halfway to the next. With a swing of 0.5 the eighth at beat
        // 0.5 moves to 0.75: at 120 beats a minute, 0.375 s instead of 0.25. RenderSong's limit of
        // 0.5 on swing keeps later steps later.
        const double nearnessToOffBeat = 0.5 - std::abs(beats - std::floor(beats) - 0.5);
        return (beats + swing * nearnessToOffBeat) * barSeconds / 4;
    }
};

/// The frequencies that a step asks for; 0 is a drum's own.
std::vector<float> PitchesOf(const ScoreStep& played, int lowest) {
    const std::string& token = played.step.token;
    if (token == "x" || token == "o") return {0};
    std::vector<float> pitches;
    if (token == "c") {
        for (const int note : played.chord.Voicing(lowest)) pitches.push_back(Frequency(note));
        return pitches;
    }
    for (const std::string& name : Split(token, '+')) {
        // Split leaves no empty names, so there is a first character. "1+5" asks for two degrees
        // of the chord, "C4+E4" for two fixed notes.
        const bool isDegree = name[0] >= '0' && name[0] <= '9';
        pitches.push_back(Frequency(isDegree ? played.chord.Degree(std::stoi(name), lowest) : ParseNote(name)));
    }
    return pitches;
}

void Perform(Track& track, const Instrument& instrument, const std::vector<ScoreStep>& part, const Tempo& tempo) {
    // Most notes of a song are repeats, by pitch and milliseconds held.
    std::map<std::pair<float, long>, Track> rendered;
    for (const ScoreStep& played : part) {
        const Step& step = played.step;
        const double start = tempo.Seconds(step.start);
        // Both ends are swung, so a step lasts until the next one starts and not for its even
        // length.
        const double seconds = tempo.Seconds(step.start + step.length) - start;
        // The distance to the nearest quarter of a bar. The tolerance takes up the rounding of
        // summed step lengths.
        const bool onBeat = std::abs(std::remainder(step.start, 0.25)) < 1e-6;
        const float level = step.token == "o" ? kSoftHit : onBeat ? 1 : kOffBeat;
        for (const float hertz : PitchesOf(played, instrument.lowest)) {
            Track& sound = rendered[{hertz, std::lround(seconds * 1000)}];
            // A new entry is an empty one-shot, which grows as the layers are added. The level is
            // no part of the key, because it is applied only when the sound is mixed in.
            if (sound.samples.empty()) {
                Note note{hertz, static_cast<float>(seconds)};
                for (const Layer& layer : instrument.layers) {
                    // Layers get the seeds 1, 2 and so on at any pitch, so they differ from one
                    // another but not from bake to bake.
                    ++note.seed;
                    sound.Add(RenderNote(layer, note));
                }
            }
            track.Add(sound.samples, SampleCount(start), level);
        }
    }
    AddEcho(track, static_cast<float>(tempo.barSeconds) * kEchoBars, instrument.echo);
}

std::vector<Track> RenderSong(const Json& recipe, const Json& instruments, const Json& patterns) {
    Fields fields(recipe);
    const Tempo tempo{4 * 60 / fields.Number("tempo", 120, 40, 240), fields.Number("swing", 0, 0, 0.5F)};
    const Score score = ReadScore(fields, patterns);
    // ReadScore takes "order" and "sections" from the same fields, so this has to wait for it.
    fields.RejectOthers();

    const Track silence{Samples(SampleCount(score.bars * tempo.barSeconds)), true};
    std::vector<Track> sides(2, silence);
    Track hall = silence;
    for (const auto& part : score.parts) {
        Within(part.first, [&] {
            const Instrument instrument = ReadInstrument(Fields(instruments).Get(part.first));
            Track track = silence;
            Perform(track, instrument, part.second, tempo);
            // Parts are levelled first, so that an instrument's gain alone decides its place in the mix.
            const float level = FromDecibels(instrument.gain) / Loudness(track.samples);
            // The squares of the two factors add up to 2 at any pan, which keeps the power steady:
            // a pan of 0 gives 1 and 1, a pan of 1 gives 0 and 1.41.
            sides[0].Add(track.samples, 0, level * std::sqrt(1 - instrument.pan));
            sides[1].Add(track.samples, 0, level * std::sqrt(1 + instrument.pan));
            hall.Add(track.samples, 0, level * instrument.reverb);
        });
    }
    for (const int side : {0, 1}) sides[side].Add(Reverberate(hall, side));
    return Master(std::move(sides), kMusicLoudness);
}

/// The parts of a `.songs.json` file.
struct Album {
    explicit Album(const std::string& source) : json(Json::parse(source)) {
        Fields fields(json);
        instruments = fields.Get("instruments");
        patterns = fields.Find("patterns") ? fields.Get("patterns") : Json::object();
        songs = fields.Get("songs");
        fields.RejectOthers();
    }

    Json json, instruments, patterns, songs;
};

}  // namespace

Outputs BakeSongs(const std::string& source) {
    // Songs are rendered in parallel and share this album, so rendering must only read it.
    const Album album(source);
    return BakeEach(album.songs, ".ogg", [&](const Json& song) {
        return EncodeVorbis(RenderSong(song, album.instruments, album.patterns));
    });
}

std::vector<Track> MixSong(const std::string& source, const std::string& name) {
    const Album album(source);
    // The name comes from the caller and not from the file's own keys, and a const Json must not
    // be indexed by a key that it lacks.
    if (!album.songs.contains(name)) throw std::runtime_error("there is no song \"" + name + "\"");
    return Within(name, [&] { return RenderSong(album.songs[name], album.instruments, album.patterns); });
}

}  // namespace Bake
