/*
 * Builds sound effects from recipes, and holds the walks over recipes and layers that songs use
 * too. AddLayer works out a layer's placement and repeats, then goes on to AddNotes, or to AddUsed
 * when the layer plays another recipe; AddUsed calls AddLayer again with the placement moved. The
 * notes land on one track, which Build then gives echo, reverb and mastering. A builder keeps its
 * track, noise and note count, so each recipe gets a fresh one and sounds the same whatever else
 * is baked.
 */
#include "bake/sound/sound.h"

#include <tbb/parallel_for.h>

#include <nlohmann/json.hpp>

#include "bake/sound/effects.h"
#include "bake/sound/layer.h"
#include "bake/sound/master.h"
#include "bake/sound/notes.h"

namespace Bake {
namespace {

constexpr float kEffectLoudness = -15;  // dB
constexpr float kLoopLoudness = -26;    // dB; what never stops must stay in the background
constexpr float kDefaultLength = 0.2F;  // seconds
constexpr int kDeepestUse = 8;

/// Where and how a recipe's layers are played: "use" moves a whole recipe.
struct Placement {
    float at = 0;  // seconds
    float transpose = 0;
    float level = 1;
    int depth = 0;
};

/// Turns one recipe into a sound.
class SoundBuilder {
public:
    explicit SoundBuilder(const Json& bank) : bank(bank) {}

    std::string Build(const Json& recipe) {
        Fields fields(recipe);
        loopSeconds = fields.Number("loop", 0, 0.1F, 20);
        track = {Samples(LoopSampleCount(loopSeconds)), loopSeconds > 0};
        ForEachLayer(fields, [&](Fields& layer) { AddLayer(layer, {}); });

        const auto [delay, feedback] = fields.Pair("echo", 1, 0.8F);
        AddEcho(track, delay, feedback);
        const float reverb = fields.Number("reverb", 0, 0, 1);
        // The reflections come from the track with its echoes, and are complete before they are
        // added to it.
        if (reverb > 0) track.Add(Reverberate(track), 0, reverb);
        const float gain = fields.Number("gain", 0, -15, 6);
        fields.RejectOthers();
        // Master sets the loudness anew, which would undo a gain on the samples, so the gain moves
        // the target: 6 makes -15 dB into -9.
        return EncodeWav(Master({track}, (track.loops ? kLoopLoudness : kEffectLoudness) + gain));
    }

private:
    void AddLayer(Fields& fields, Placement placement) {
        placement.at += fields.Number("at", 0, 0, 20);
        const auto [repeats, interval] = fields.Pair("repeat", 200, 20);
        const int count = std::max(1, static_cast<int>(repeats));
        const float scatter = fields.Number("scatter", 0, 0, 24);
        const float climb = fields.Number("climb", 0, -12, 12);
        const float fade = fields.Number("fade", 1, 0, 2);
        for (int i = 0; i < count; ++i) {
            Placement repeat = placement;
            if (scatter > 0) {
                repeat.transpose += scatter * chance.Next();
                // A shift of at most 0.4 of the interval either way keeps the repeats in order,
                // and the first keeps its time. `repeat` is a copy, so the scatter does not build
                // up.
                repeat.at += i > 0 ? 0.4F * interval * chance.Next() : 0;
            }
            if (fields.Find("use")) {
                AddUsed(fields, repeat);
            } else {
                AddNotes(fields, repeat, count == 1);
            }
            // Three repeats 0.1 s apart with a climb of 2 and a fade of 0.5 come at 0, 0.1 and 0.2
            // s, raised by 0, 2 and 4 semitones, at levels 1, 0.5 and 0.25.
            placement.at += interval;
            placement.transpose += climb;
            placement.level *= fade;
        }
    }

    void AddUsed(Fields& fields, Placement placement) {
        const std::string name = fields.Text("use");
        if (!bank.contains(name)) throw std::runtime_error("there is no recipe \"" + name + "\" to use in this file");
        // `placement` is a copy, so its depth counts the uses nested in one chain, not those of
        // the whole sound: eight pass and the ninth throws.
        if (++placement.depth > kDeepestUse) throw std::runtime_error("\"" + name + "\" uses itself");
        placement.transpose += fields.Number("transpose", 0, -48, 48);
        placement.level *= fields.Number("level", 1, 0, 20);
        // Only the layers of the used recipe are played. Its "loop", "echo", "reverb" and "gain"
        // go unread, so leftover fields are not rejected here.
        Fields used(bank[name]);
        ForEachLayer(used, [&](Fields& layer) { AddLayer(layer, placement); });
    }

    void AddNotes(Fields& fields, const Placement& placement, bool once) {
        const Layer layer = ReadLayer(fields);
        std::vector<Step> steps;
        AppendSteps(steps, Split(fields.Text("notes"), ' '), 0, fields.Number("step", 0.1F, 0.005F, 5));
        const auto play = [&](auto render, float hertz, double start, double seconds) {
            // The count runs through the whole sound, so repeats of one note differ in seed.
            const Note note{hertz, static_cast<float>(seconds), placement.transpose, ++notesPlayed};
            track.Add(render(layer, note), SampleCount(placement.at + start), placement.level);
        };

        if (!fields.Find("notes")) {
            // A drone fills the loop from end to end, so it is only for a layer that plays once
            // and has no length of its own. Hertz 0 keeps the layer's pitch.
            const bool steady = track.loops && once && layer.length == 0;
            play(steady ? RenderDrone : RenderNote, 0, 0, steady ? loopSeconds : kDefaultLength);
        }
        for (const Step& step : steps) {
            for (const std::string& name : Split(step.token, '+')) {
                play(RenderNote, Frequency(ParseNote(name)), step.start, step.length);
            }
        }
    }

    const Json& bank;
    Track track;
    float loopSeconds = 0;
    // A fixed seed, so that scatter falls the same way in each bake.
    Noise chance{1};
    std::uint32_t notesPlayed = 0;
};

}  // namespace

void ForEachLayer(Fields& recipe, const std::function<void(Fields&)>& read) {
    const Json* layers = recipe.Find("layers");
    // The caller may have more fields to read from the recipe itself, so rejecting leftovers is up
    // to the caller here. Listed layers are finished below.
    if (!layers) return read(recipe);
    int number = 0;
    for (const Json& layer : *layers) {
        Within("layer " + std::to_string(++number), [&] {
            Fields fields(layer);
            read(fields);
            fields.RejectOthers();
        });
    }
}

Outputs BakeEach(const Json& recipes, std::string_view extension,
                 const std::function<std::string(const Json&)>& render) {
    if (!recipes.is_object()) throw std::runtime_error("expected an object of recipes by name");
    std::vector<std::string> names;
    for (const auto& recipe : recipes.items()) {
        if (!recipe.key().starts_with('_')) names.push_back(recipe.key());
    }
    // Each task writes only its own slot, so no lock is needed and the order follows `names`, not
    // which task ends first. `render` runs on several threads at once and must not change what
    // they share.
    Outputs outputs(names.size());
    tbb::parallel_for(std::size_t{0}, names.size(), [&](std::size_t i) {
        outputs[i] = {"/" + names[i] + std::string(extension),
                      Within(names[i], [&] { return render(recipes[names[i]]); })};
    });
    return outputs;
}

Outputs BakeSound(const std::string& source) {
    // With an empty bank, any "use" throws. The builder only refers to the bank, and this
    // temporary lives until Build has returned.
    return {{".wav", SoundBuilder(Json::object()).Build(Json::parse(source))}};
}

Outputs BakeSoundBank(const std::string& source) {
    const Json bank = Json::parse(source);
    // Recipes whose names start with "_" get no file but are still in `bank`, where "use" finds
    // them.
    return BakeEach(bank, ".wav", [&](const Json& recipe) { return SoundBuilder(bank).Build(recipe); });
}

}  // namespace Bake
