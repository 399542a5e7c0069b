/*
 * Turns the fields of one recipe layer into a Layer, giving each setting its default and its
 * range, for RenderNote and RenderDrone to play.
 */
#include "bake/sound/layer.h"

#include <tuple>

namespace Bake {

Layer ReadLayer(Fields& fields) {
    constexpr float kLongest = 20;      // seconds
    constexpr float kShortest = 1e-3F;  // seconds; a faster edge clicks
    constexpr float kHighest = 16000;   // Hz
    const auto wobble = [&](const char* key, float deepest) {
        const auto [hertz, depth] = fields.Pair(key, 500, deepest);
        return Wobble{hertz, depth};
    };

    Layer layer;
    // The layer keeps only the address, so the wave that FindWave refers to must outlive it.
    layer.wave = &FindWave(fields.Text("wave", "sine"));
    layer.pitch = fields.Numbers("pitch", 0.01F, kHighest);
    // A note at 0 hertz, such as a drum hit, takes its pitch from this curve, so an absent one
    // becomes a steady 440 Hz.
    if (layer.pitch.empty()) layer.pitch = {440};
    layer.glide = fields.Number("glide", 0, kShortest, kLongest);
    layer.transpose = fields.Number("transpose", 0, -48, 48);
    layer.detune = fields.Number("detune", 0, 0, 100);
    std::tie(layer.fmRatio, layer.fmDepth) = fields.Pair("fm", 20, 20);
    layer.vibrato = wobble("vibrato", 12);
    layer.tremolo = wobble("tremolo", 1);
    layer.drive = fields.Number("drive", 0, 0, 20);

    layer.lowpass = fields.Numbers("lowpass", 20, kHighest);
    layer.bandpass = fields.Numbers("bandpass", 20, kHighest);
    layer.highpass = fields.Numbers("highpass", 20, kHighest);
    layer.sweep = fields.Number("sweep", 0, kShortest, kLongest);
    layer.resonance = fields.Number("resonance", Filter::kFlat, 0.3F, 20);

    layer.level = fields.Number("level", 1, 0, 20);
    // AddNotes tests for exactly 0 to find a layer without a length of its own, which may then
    // sound as a drone through a loop.
    layer.length = fields.Number("length", 0, kShortest, kLongest);
    layer.attack = fields.Number("attack", 0.003F, kShortest, kLongest);
    layer.decay = fields.Number("decay", 0, kShortest, kLongest);
    layer.sustain = fields.Number("sustain", 0, 0, 1);
    layer.release = fields.Number("release", 0.03F, kShortest, kLongest);
    return layer;
}

}  // namespace Bake
