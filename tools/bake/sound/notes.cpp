/*
 * Turns the text of notes, steps and chords into numbers. TakePitchClass eats the letter and
 * accidental from the front of a name; ParseNote then reads one octave digit from what is left,
 * while the Chord constructor looks the rest up as a quality. A chord holds a pitch class and
 * intervals, and gets an octave only in Degree or Voicing.
 */
#include "bake/sound/notes.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "bake/sound/samples.h"

namespace Bake {
namespace {

constexpr int kOctave = 12, kFifth = 7, kSixth = 9, kMinorSeventh = 10;  // semitones
constexpr int kA4 = 69;
constexpr float kA4Hertz = 440;

struct ChordQuality {
    std::string_view suffix;
    int third, seventh;
};
constexpr ChordQuality kQualities[] = {{"", 4, 0},    {"m", 3, 0},     {"7", 4, 10},
                                       {"m7", 3, 10}, {"maj7", 4, 11}, {"sus", 5, 0}};

[[noreturn]] void Reject(std::string_view text, const std::string& what) {
    throw std::runtime_error("\"" + std::string(text) + "\" is not " + what);
}

/// Takes a letter and its sharp or flat from the front of `text`, and gives the semitones above C.
int TakePitchClass(std::string_view& text) {
    constexpr std::string_view kLetters = "C D EF G A B";
    // The position in kLetters is the pitch class: G stands at 7. The gaps are the sharps, so a
    // space in `text` must be kept out of the search, or it would match the gap at 1.
    const std::size_t letter = text.empty() || text[0] == ' ' ? std::string_view::npos : kLetters.find(text[0]);
    if (letter == std::string_view::npos) Reject(text, "a note");
    text.remove_prefix(1);
    const int accidental = text.starts_with('#') ? 1 : text.starts_with('b') ? -1 : 0;
    text.remove_prefix(std::abs(accidental));
    return static_cast<int>(letter) + accidental;
}

int InOctaveFrom(int lowest, int pitchClass) {
    // The remainder of a negative number is negative, so an octave is added before the second one.
    // C from 55: -55 % 12 is -7, then 5, which gives 60.
    return lowest + ((pitchClass - lowest) % kOctave + kOctave) % kOctave;
}

}  // namespace

int ParseNote(std::string_view name) {
    std::string_view rest = name;
    const int pitchClass = TakePitchClass(rest);
    if (rest.size() != 1 || rest[0] < '0' || rest[0] > '9') Reject(name, "a note");
    // Accidentals may cross the octave: Cb4 is -1 + 12 * 5 = 59, the same as B3.
    return pitchClass + kOctave * (rest[0] - '0' + 1);
}

float Frequency(int note) {
    return kA4Hertz * FromSemitones(static_cast<float>(note - kA4));
}

std::vector<std::string> Split(std::string_view text, char separator) {
    std::vector<std::string> pieces;
    while (!text.empty()) {
        const std::string_view piece = text.substr(0, text.find(separator));
        if (!piece.empty()) pieces.emplace_back(piece);
        text.remove_prefix(std::min(text.size(), piece.size() + 1));
    }
    return pieces;
}

void AppendSteps(std::vector<Step>& steps, const std::vector<std::string>& tokens, double start, double each) {
    for (const std::string& token : tokens) {
        if (token == "-" && !steps.empty()) {
            // `steps` carries over between calls, so a bar that opens with "-" lengthens the last
            // step of the bar before. With no step to hold, the "-" is kept as a token, which
            // ParseNote later rejects.
            steps.back().length += each;
        } else if (token != ".") {
            steps.push_back({token, start, each});
        }
        start += each;
    }
}

Chord::Chord(std::string_view symbol) {
    std::string_view suffix = symbol;
    root = TakePitchClass(suffix);
    const auto* quality = std::ranges::find(kQualities, suffix, &ChordQuality::suffix);
    if (quality == std::end(kQualities)) Reject(symbol, "a chord");
    third = quality->third;
    seventh = quality->seventh;
}

int Chord::Degree(int degree, int lowest) const {
    const std::pair<int, int> intervals[] = {{1, 0},
                                             {3, third},
                                             {5, kFifth},
                                             {6, kSixth},
                                             {7, seventh ? seventh : kMinorSeventh},
                                             {8, kOctave},
                                             {10, kOctave + third},
                                             {12, kOctave + kFifth}};
    for (const auto& [number, semitones] : intervals) {
        // Only the root is moved into the octave, and the interval is stacked on top. For C7 from
        // 55 the root is 60, the 7th 70 and the 10th 76.
        if (number == degree) return InOctaveFrom(lowest, root) + semitones;
    }
    Reject(std::to_string(degree), "a degree of a chord");
}

std::vector<int> Chord::Voicing(int lowest) const {
    std::vector<int> notes{root, root + third, root + kFifth};
    if (seventh != 0) notes.push_back(root + seventh);
    // Each tone is moved by itself, so the notes need not rise: F from 55 gives 65, 57, 60.
    for (int& note : notes) note = InOctaveFrom(lowest, note);
    return notes;
}

}  // namespace Bake
