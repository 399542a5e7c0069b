/*
 * Writes a song out from its sections. For each name in "order", ResolveSection fills in what the
 * section takes from another, and AppendSection lays its parts after the bars so far. There
 * ReadPattern turns a pattern into steps timed from the section's start, and ChordAt finds the
 * chord under each. The number of chord words sets a section's length, which the bar count of each
 * pattern must divide.
 */
#include "bake/sound/score.h"

#include <algorithm>
#include <nlohmann/json.hpp>

namespace Bake {
namespace {

constexpr std::size_t kBarDivisions[] = {1, 2, 4, 8, 12, 16};

/// A bar's steps are words, or single letters when it is written without spaces, as drums are.
std::vector<std::string> TokensOf(const std::string& bar) {
    std::vector<std::string> tokens = Split(bar, ' ');
    // The degrees "10" and "12" stay whole words, since 0 and 2 are not among these letters.
    if (tokens.size() == 1 && tokens[0].find_first_not_of("xoc.-135678") == std::string::npos) {
        // This has to be a copy: `tokens` is refilled below, and the vector that held the word is
        // gone after this line.
        const std::string letters = std::exchange(tokens, {})[0];
        for (const char letter : letters) tokens.emplace_back(1, letter);
    }
    if (std::ranges::count(kBarDivisions, tokens.size()) == 0) {
        throw std::runtime_error("the bar \"" + bar + "\" must have 1, 2, 4, 8, 12 or 16 steps");
    }
    return tokens;
}

/// A pattern is one text or a list of lines, and repeats to fill `barCount` bars.
std::vector<Step> ReadPattern(const Json& pattern, std::size_t barCount) {
    std::vector<std::string> bars;
    // Looping over a JSON value that is a plain text gives that text once, so both forms take the
    // same path.
    for (const Json& line : pattern) std::ranges::copy(Split(line.get<std::string>(), '|'), std::back_inserter(bars));
    if (bars.empty() || barCount % bars.size() != 0) throw std::runtime_error("the bars do not fit the chords");
    std::vector<Step> steps;
    for (std::size_t bar = 0; bar < barCount; ++bar) {
        const std::vector<std::string> tokens = TokensOf(bars[bar % bars.size()]);
        AppendSteps(steps, tokens, static_cast<double>(bar), 1 / static_cast<double>(tokens.size()));
    }
    return steps;
}

/// A section "like" another has that one's fields, except those that it replaces or sets to null.
Json ResolveSection(const Json& sections, const std::string& name, std::size_t depth = 0) {
    if (!sections.contains(name)) throw std::runtime_error("there is no section \"" + name + "\"");
    // A chain of different sections cannot be longer than the list of them, so a deeper one has
    // come round in a circle.
    if (depth > sections.size()) throw std::runtime_error("the section is like itself");
    const Json& own = sections[name];
    if (!own.contains("like")) return own;
    Json section = ResolveSection(sections, own["like"], depth + 1);
    section.merge_patch(own);
    // The merge copies "like" in from `own`, and AppendSection would take it for an instrument.
    section.erase("like");
    return section;
}

/// `bars` has a word a bar; the chords within one are separated by commas.
Chord ChordAt(const std::vector<std::string>& bars, double time) {
    const auto bar = static_cast<std::size_t>(time);
    const std::vector<std::string> symbols = Split(bars[bar], ',');
    // Starts are sums of fractions such as 1/12 and can land a hair early. The nudge keeps a step
    // halfway through "C,G" on G: 0.500001 * 2 is just over 1.
    const double share = time - static_cast<double>(bar) + 1e-6;
    return Chord(symbols.at(static_cast<std::size_t>(share * static_cast<double>(symbols.size()))));
}

void AppendSection(Score& score, const Json& section, const Json& patterns) {
    const std::vector<std::string> chords = Split(Fields(section).Get("chords").get<std::string>(), ' ');
    for (const auto& part : section.items()) {
        if (part.key() == "chords") continue;
        const Json& written = part.value();
        const bool named = written.is_string() && patterns.contains(written.get<std::string>());
        const Json& pattern = named ? patterns[written.get<std::string>()] : written;
        for (Step step : Within(part.key(), [&] { return ReadPattern(pattern, chords.size()); })) {
            const Chord chord = ChordAt(chords, step.start);
            // ChordAt counts from the section's start, so the step moves to the song's time only
            // after its chord is found.
            step.start += score.bars;
            score.parts[part.key()].push_back({step, chord});
        }
    }
    // Raised only after the last part, so that the parts of a section start on the same bar.
    score.bars += static_cast<int>(chords.size());
}

}  // namespace

Score ReadScore(Fields& song, const Json& patterns) {
    const Json& sections = song.Get("sections");
    Score score;
    for (const std::string& name : Split(song.Text("order"), ' ')) {
        Within(name, [&] { AppendSection(score, ResolveSection(sections, name), patterns); });
    }
    // A song without bars would give RenderSong empty loops, and Track::Add takes a remainder by
    // their length.
    if (score.bars == 0) throw std::runtime_error("\"order\" must name sections with chords");
    return score;
}

}  // namespace Bake
