/*
 * Carries out a playtest script line by line: a line is split into a command name and words, the
 * name is looked up in a table, the words are checked against the count the command takes, and its
 * function then acts on the driver or the engine. One random generator lives as long as the script
 * and is handed to each line. The first exception ends the run and comes out as a Failure that
 * quotes the line.
 */
#include "playtest/script.h"

#include <fmt/core.h>

#include <charconv>
#include <map>
#include <sstream>

#include "engine/core/wall_clock.h"
#include "engine/runtime/runtime.h"
#include "playtest/interface.h"
#include "playtest/monkey.h"
#include "playtest/pilots.h"

namespace Playtest {
namespace {

/// One line being carried out.
struct Call {
    Driver& driver;
    Generator& chance;
    std::vector<std::string> words;  ///< After the command.

    double Number(std::size_t index) const {
        const std::string& word = words[index];
        double value = 0;
        const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), value);
        // The whole word has to be used up, so "5s" is refused, and the last test refuses "inf"
        // and "nan", which from_chars accepts.
        if (error != std::errc() || end != word.data() + word.size() || !std::isfinite(value)) {
            throw Failure(fmt::format("\"{}\" is not a number", word));
        }
        return value;
    }

    float Duration(std::size_t index) const {
        if (Number(index) < 0) throw Failure("a time cannot be negative");
        return static_cast<float>(Number(index));
    }

    Vec2 Point() const { return Driver::At(static_cast<float>(Number(0)), static_cast<float>(Number(1))); }
};

struct Command {
    std::size_t arguments;
    bool startsWithName;  ///< The first argument may then hold blanks.
    void (*run)(const Call&);
};

std::string LowerCase(std::string text) {
    for (char& letter : text) letter = static_cast<char>(std::tolower(static_cast<unsigned char>(letter)));
    return text;
}

// The functions index `words` without checking, because RunLine has already compared its size with
// `arguments`.
const std::map<std::string, Command, std::less<>> kCommands = {
    {"wait", {1, false, [](const Call& c) { c.driver.Wait(c.Duration(0)); }}},
    {"until", {2, true, [](const Call& c) { c.driver.Until(c.words[0], c.Duration(1)); }}},
    {"click", {1, true, [](const Call& c) { c.driver.Click(c.words[0]); }}},
    {"press", {2, false, [](const Call& c) { c.driver.Press(c.Point()); }}},
    {"move", {3, false, [](const Call& c) { c.driver.Move(c.Point(), c.Duration(2)); }}},
    {"release", {0, false, [](const Call& c) { c.driver.Release(); }}},
    {"key", {1, true, [](const Call& c) { c.driver.Key(LowerCase(c.words[0])); }}},
    {"pause", {0, false, [](const Call&) { Runtime::SetPaused(true); }}},
    {"resume", {0, false, [](const Call&) { Runtime::SetPaused(false); }}},
    {"clock", {1, false, [](const Call& c) { WallClock::Jump(c.Number(0)); }}},
    {"autoplay", {1, false, [](const Call& c) { Autoplay(c.driver, c.Duration(0)); }}},
    {"monkey", {1, false, [](const Call& c) { Monkey(c.driver, c.chance, c.Duration(0)); }}},
    {"ui", {0, false, [](const Call&) { fmt::print("{}", DescribeInterface()); }}},
    {"shot", {1, true, [](const Call& c) { c.driver.Shot(c.words[0]); }}},
};

void RunLine(Driver& driver, Generator& chance, const std::string& line) {
    std::istringstream stream(line);
    std::string name;
    if (!(stream >> name) || name.starts_with('#')) return;
    const auto found = kCommands.find(name);
    if (found == kCommands.end()) throw Failure("there is no such command");
    const Command& command = found->second;

    Call call{driver, chance, {}};
    // A word that begins with "#" ends the line, so in "click Play # now" the only argument is
    // "Play".
    for (std::string word; stream >> word && !word.starts_with('#');) call.words.push_back(word);
    // Joins leading words until the count fits: "until Level Complete 5" takes 2 arguments, so its
    // three words become "Level Complete" and "5". Runs of blanks shrink to one.
    while (command.startsWithName && call.words.size() > command.arguments) {
        call.words[0] += " " + call.words[1];
        call.words.erase(call.words.begin() + 1);
    }
    if (call.words.size() != command.arguments) throw Failure(fmt::format("it takes {} arguments", command.arguments));
    command.run(call);
    // Asked after each command, so that an error is reported with the line that led to it.
    driver.FailOnLoggedError();
    std::fflush(stdout);
}

}  // namespace

void RunScript(Driver& driver, std::istream& script) {
    // Made once, outside the loop, so that a second "monkey" line goes on with the same generator
    // instead of a new one.
    Generator chance = Random::NewGenerator("monkey");
    int number = 0;
    for (std::string line; std::getline(script, line);) {
        // Counted before the line is run, so blank lines and comments count too and the first line
        // is 1.
        ++number;
        try {
            RunLine(driver, chance, line);
        } catch (const std::exception& error) {
            throw Failure(fmt::format("line {} ({}): {}", number, line, error.what()));
        }
    }
}

}  // namespace Playtest
