/*
 * Renders one note of a layer into samples. The constructor turns the wave's overtones into tones;
 * Render then goes block by block, where Update moves pitch, brightness and filters, and every
 * sample passes from NextTone or Colour through Shape to the gain. Phases, noise sums and filters
 * stay in the voice between renders, and a drone relies on that: it is rendered twice and the
 * second pass is kept.
 */
#include <algorithm>

#include "bake/sound/layer.h"

namespace Bake {
namespace {

constexpr std::size_t kBlock = 16;         // samples between updates of what moves slowly
constexpr float kHighestOvertone = 15000;  // Hz
// exp(-4.6) is about 0.01, which is 40 dB in amplitude.
constexpr float kDecayDepth = 4.6F;        // a decay falls by 40 dB

/// Equal steps of `progress` are equal intervals, which is how the ear hears pitch.
float ValueAt(const Curve& curve, float progress) {
    // The curve must not be empty, and its values must be above zero because they are divided.
    // With {200, 400, 100} and a progress of 0.75 the position is 1.5, which gives 400 * 0.25^0.5
    // = 200.
    const float position = std::min(progress, 1.0F) * static_cast<float>(curve.size() - 1);
    const auto index = static_cast<std::size_t>(position);
    if (index + 1 >= curve.size()) return curve.back();
    return curve[index] * std::pow(curve[index + 1] / curve[index], position - static_cast<float>(index));
}

float Ease(float progress) {
    progress = std::clamp(progress, 0.0F, 1.0F);
    return progress * progress * (3 - 2 * progress);
}

/// The state of one sounding note.
class Voice {
public:
    // The voice keeps a reference to the layer, which must outlive it.
    Voice(const Layer& layer, const Note& note, bool drone)
        : layer(layer), drone(drone), held(layer.length > 0 ? layer.length : note.seconds), noise(note.seed) {
        const float hertz =
            (note.hertz > 0 ? note.hertz : layer.pitch.back()) * FromSemitones(layer.transpose + note.transpose);
        modulator.step = Repeatable(hertz * layer.fmRatio) / kSampleRate;
        AddTones(hertz, 1, 0);
        if (layer.detune == 0) return;
        // Detune counts hundredths of a semitone: 10 puts one copy 0.1 semitones above the note
        // and one as far below.
        AddTones(hertz * FromSemitones(layer.detune / 100), 0.5F, 0.31);
        AddTones(hertz / FromSemitones(layer.detune / 100), 0.5F, 0.77);
    }

    /// Plays from time 0. Phases and filters carry on from an earlier call, and the noise repeats.
    Samples Render() {
        // Both counts are multiples of kBlock, because the loop below writes whole blocks. A note
        // gets up to one block extra: 100 samples become 112.
        Samples out(drone ? LoopSampleCount(held) : SampleCount(held + layer.release) / kBlock * kBlock + kBlock);
        // Drawing from a copy feeds a second pass the same noise, so the end of a drone fits its
        // start.
        Noise source = noise;
        for (std::size_t start = 0; start < out.size(); start += kBlock) {
            const float time = static_cast<float>(start) / kSampleRate;
            Update(time);
            const float from = Gain(time);
            // The gain runs straight to the value that the next block starts from, so blocks join
            // without a step.
            const float slope = (Gain(time + kBlock / kSampleRate) - from) / kBlock;
            for (std::size_t i = 0; i < kBlock; ++i) {
                const float raw = layer.wave->overtones.empty() ? Colour(source.Next()) : NextTone();
                out[start + i] = Shape(raw) * (from + slope * static_cast<float>(i));
            }
        }
        return out;
    }

private:
    struct Tone {
        double phase = 0, step = 0;  // cycles, and cycles a sample
        float level = 0, fadePerBlock = 1;

        double Advance(float bend) {
            phase += step * bend;
            return phase -= std::floor(phase);
        }
    };

    /// A drone must hold a whole number of cycles.
    double Repeatable(double hertz) const {
        // In a loop of 2 seconds, 100.3 Hz makes 200.6 cycles, which round to 201 and give 100.5
        // Hz. The minimum of one cycle keeps a slow wobble from stopping.
        const double period = static_cast<double>(LoopSampleCount(held)) / kSampleRate;
        return drone && hertz > 0 ? std::max(1.0, std::round(hertz * period)) / period : hertz;
    }

    void AddTones(float hertz, float level, double phase) {
        // The top of the glide decides, so an overtone is in or out for the whole note: with
        // pitches {800, 400} a 400 Hz note peaks at 800 Hz, and a ratio of 19 is left out.
        const float peak = hertz * std::ranges::max(layer.pitch) / layer.pitch.back();
        for (const Overtone& overtone : layer.wave->overtones) {
            if (peak * overtone.ratio > kHighestOvertone) continue;
            tones.push_back({phase, Repeatable(hertz * overtone.ratio) / kSampleRate, level * overtone.level,
                             drone ? 1 : std::exp(-overtone.fade * kBlock / kSampleRate)});
        }
    }

    float Swing(const Wobble& wobble, float time) const {
        return wobble.depth * std::sin(kTau * static_cast<float>(Repeatable(wobble.hertz)) * time);
    }

    float Decay(float time) const {
        if (drone) return 1;
        // Without a decay of its own the layer falls over the rest of the note, but never faster
        // than its attack, so a short note cannot make the span negative.
        const float span = layer.decay > 0 ? layer.decay : std::max(held - layer.attack, layer.attack);
        return std::lerp(layer.sustain, 1.0F, std::exp(-kDecayDepth * std::max(time - layer.attack, 0.0F) / span));
    }

    float Gain(float time) const {
        const float gate = drone ? 1 : Ease(time / layer.attack) * Ease(1 - (time - held) / layer.release);
        // Tremolo can only lower the level: a depth of 0.4 moves this factor between 0.6 and 1.
        return layer.level * gate * Decay(time) * (1 - (layer.tremolo.depth - Swing(layer.tremolo, time)) / 2);
    }

    void Update(float time) {
        constexpr float kSemitone = 0.0578F;  // as a share of the pitch; linear, so that a vibrato averages out
        // The tones were made for the pitch that the glide ends on, so the bend is relative to it:
        // {800, 400} goes from 2 to 1.
        bend = ValueAt(layer.pitch, time / (layer.glide > 0 ? layer.glide : held)) / layer.pitch.back() *
               (1 + kSemitone * Swing(layer.vibrato, time));
        // Brightness dies with loudness, as it does in real things.
        modulator.level = layer.fmDepth * Decay(time) / kTau;
        for (Tone& tone : tones) tone.level = std::abs(tone.level) > 1e-6F ? tone.level * tone.fadePerBlock : 0;

        const float progress = time / (layer.sweep > 0 ? layer.sweep : held);
        if (!layer.lowpass.empty()) lowpass.Tune(ValueAt(layer.lowpass, progress), layer.resonance);
        if (!layer.bandpass.empty()) bandpass.Tune(ValueAt(layer.bandpass, progress), layer.resonance);
        if (!layer.highpass.empty()) highpass.Tune(ValueAt(layer.highpass, progress), Filter::kFlat);
    }

    float NextTone() {
        const float offset =
            modulator.level > 0 ? modulator.level * Oscillate(WaveShape::Sine, modulator.Advance(bend), 0) : 0;
        float sum = 0;
        for (Tone& tone : tones) {
            sum += tone.level * Oscillate(layer.wave->shape, tone.Advance(bend) + offset, tone.step * bend);
        }
        return sum;
    }

    /// Pink noise is white noise plus three leaky sums of it; brown noise is the middle one alone.
    float Colour(float white) {
        sums[0] = 0.99765F * sums[0] + 0.0990F * white;
        sums[1] = 0.96300F * sums[1] + 0.2965F * white;
        sums[2] = 0.57000F * sums[2] + 1.0527F * white;
        if (layer.wave->shape == WaveShape::PinkNoise) return (sums[0] + sums[1] + sums[2] + 0.1848F * white) * 0.4F;
        return layer.wave->shape == WaveShape::BrownNoise ? sums[1] : white;
    }

    float Shape(float sample) {
        // Dividing by tanh(drive) keeps a sample of 1 at 1. The filters come after, so they also
        // shape the overtones that the drive adds.
        if (layer.drive > 0) sample = std::tanh(sample * layer.drive) / std::tanh(layer.drive);
        if (!layer.lowpass.empty()) sample = lowpass.Low(sample);
        if (!layer.bandpass.empty()) sample = bandpass.Band(sample);
        if (!layer.highpass.empty()) sample = highpass.High(sample);
        return sample;
    }

    const Layer& layer;
    bool drone;
    float held;  // seconds
    Noise noise;
    std::vector<Tone> tones;
    Tone modulator;
    float bend = 1;
    float sums[3] = {};
    Filter lowpass, bandpass, highpass;
};

}  // namespace

std::size_t LoopSampleCount(float seconds) {
    // Rounds to the nearest block: 100 samples become 96, and 104 become 112.
    return (SampleCount(seconds) + kBlock / 2) / kBlock * kBlock;
}

Samples RenderNote(const Layer& layer, const Note& note) {
    return Voice(layer, note, false).Render();
}

Samples RenderDrone(const Layer& layer, const Note& note) {
    if (layer.pitch.size() > 1) throw std::runtime_error("a steady layer of a loop cannot glide: use \"vibrato\"");
    Voice voice(layer, note, true);
    voice.Render();  // settles the filters into the state that they end in
    return voice.Render();
}

}  // namespace Bake
