#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace Bake {

/// Notes are counted in semitones, with C4 at 60.
int ParseNote(std::string_view name);
float Frequency(int note);

/// The pieces of `text` between separators, without the empty ones.
std::vector<std::string> Split(std::string_view text, char separator);

/// Something struck in a pattern, timed in the pattern's unit.
struct Step {
    std::string token;
    double start = 0;
    double length = 0;
};

/// Lays `tokens` out `each` apart from `start`, after `steps`. A "." rests and a "-" holds the step before it.
void AppendSteps(std::vector<Step>& steps, const std::vector<std::string>& tokens, double start, double each);

/// A chord by its symbol: "C", "F#m", "Bb7", "Am7", "Fmaj7", "Gsus".
class Chord {
public:
    explicit Chord(std::string_view symbol);

    /// The 1st, 3rd, 5th, 6th, 7th, 8th, 10th or 12th degree, with the root in the octave from `lowest`.
    int Degree(int degree, int lowest) const;
    /// Every tone, each in the octave from `lowest`, so that one chord leads smoothly to the next.
    std::vector<int> Voicing(int lowest) const;

private:
    int root = 0;
    int third = 0;
    int seventh = 0;  // 0 in a triad
};

}  // namespace Bake
