#pragma once

#include "bake/fields.h"
#include "bake/sound/samples.h"
#include "bake/sound/waves.h"

namespace Bake {

/// Evenly spaced values that a setting moves through. Empty when the setting is off.
using Curve = std::vector<float>;

struct Wobble {
    float hertz = 0;
    float depth = 0;
};

/// One timbre: a wave through filters and an envelope. Times are seconds; docs/sounds.md explains each field.
struct Layer {
    const Wave* wave = nullptr;
    Curve pitch;  // Hz
    float glide = 0;
    float transpose = 0;  // semitones
    float detune = 0;     // cents
    float fmRatio = 0, fmDepth = 0;
    Wobble vibrato, tremolo;
    float drive = 0;

    Curve lowpass, bandpass, highpass;  // Hz
    float sweep = 0;
    float resonance = 0;

    float level = 1;
    float length = 0;  // 0 leaves it to the note
    float attack = 0, decay = 0, sustain = 0, release = 0;
};

Layer ReadLayer(Fields& fields);

/// One use of a layer.
struct Note {
    float hertz = 0;    // what the layer's pitch ends on; 0 keeps its own
    float seconds = 0;  // how long it is held, unless the layer has a length
    float transpose = 0;
    std::uint32_t seed = 0;
};

/// A note from silence to silence.
Samples RenderNote(const Layer& layer, const Note& note);

/// A steady sound of `note.seconds`, whose end runs into its start.
Samples RenderDrone(const Layer& layer, const Note& note);

/// The nearest length that a drone can fill.
std::size_t LoopSampleCount(float seconds);

}  // namespace Bake
