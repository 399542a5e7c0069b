/*
 * Checks that the files in a folder parse and that the player's progress has not gone backwards.
 * CheckStoredFiles reads the folder, keeps the three documents that hold progress and condenses
 * them into one JSON object, which Compare sets against an earlier one. Problems are gathered in a
 * Check instead of ending the run, then go to stderr and decide the exit code. The progress is
 * printed to stdout as one line, in the form that a later run reads as `before`.
 */
#include "abuse/stored_files.h"

#include <fmt/core.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <set>
#include <sstream>

#include "engine/storage/safe_file.h"

namespace Abuse {
namespace {

namespace fs = std::filesystem;
using Json = nlohmann::json;

/// Stored integers that only ever grow: the levels reached, the starts, the sessions and the time played. The level
/// template index "current_scene" is not among them: after the last template it wraps back to the second, while the
/// shown level number "current_scene_text" goes on growing.
constexpr std::array kGrowing = {"current_scene_text", "gameOpenCounter", "userstats_session_id",
                                 "userstats_play_time"};
/// The coin balance: it falls only by a purchase, which adds to what is owned.
constexpr const char* kBalance = "LifeTimeScore";

struct Check {
    std::vector<std::string> findings;

    void Find(std::string finding) { findings.push_back(std::move(finding)); }
};

// A failure becomes a finding and an empty result, so the remaining files are still looked at.
std::optional<Json> ParseStrictly(Check& check, const fs::path& file, std::string_view text) {
    try {
        return Json::parse(text);
    } catch (const std::exception& error) {
        check.Find(fmt::format("{} does not parse: {}", file.filename().string(), error.what()));
        return std::nullopt;
    }
}

void ParseLines(Check& check, const fs::path& file, std::string_view text) {
    std::istringstream lines{std::string(text)};
    // A newline after the last record adds no further line, but an empty line between records is a
    // finding, since empty text is not JSON.
    for (std::string line; std::getline(lines, line);) ParseStrictly(check, file, line);
}

/// What the player owns: the market's items and the bought products.
std::set<std::string> Owned(const Json& preferences, const Json& market) {
    std::set<std::string> owned;
    if (market.is_object() && market.contains("AllItem")) {
        // The ids are dumped as JSON text, which keeps the number 7 apart from the string "7",
        // whose quotes stay.
        for (const Json& id : market["AllItem"]) owned.insert(id.dump());
    }
    for (const auto& [key, value] : preferences.items()) {
        if (key.starts_with("Product_") && value == 1) owned.insert(key);
    }
    return owned;
}

Json Progress(const Json& preferences, const Json& market, const Json& vault) {
    Json progress = {{"owned", Owned(preferences, market)}, {"vault", vault.is_array() ? vault : Json::array()}};
    // A missing key counts as 0, so a counter that stood at 3 and has since vanished is reported
    // as going back. A value that is not a number makes the lookup throw.
    for (const char* key : kGrowing) progress[key] = preferences.value(key, 0);
    progress[kBalance] = preferences.value(kBalance, 0);
    return progress;
}

bool Includes(const Json& now, const Json& before) {
    // Entries have to be strings, or the conversion throws. As sets, the lists may change order:
    // [a, b] is included in [b, c, a].
    const auto set = [](const Json& list) { return std::set<std::string>(list.begin(), list.end()); };
    const std::set<std::string> have = set(now);
    return std::ranges::all_of(set(before), [&have](const std::string& item) { return have.contains(item); });
}

void Compare(Check& check, const Json& now, const Json& before) {
    for (const char* key : kGrowing) {
        if (now[key] < before.value(key, 0))
            check.Find(fmt::format("{} went back from {} to {}", key, before[key].dump(), now[key].dump()));
    }
    // A purchase shows as a longer list of owned things. A fall from 500 to 200 passes if the list
    // grew from 3 to 4, and is a finding if it stayed at 3.
    const bool bought = now["owned"].size() > before.value("owned", Json::array()).size();
    if (now[kBalance] < before.value(kBalance, 0) && !bought) {
        check.Find(fmt::format("{} fell from {} to {} with nothing bought", kBalance, before[kBalance].dump(),
                               now[kBalance].dump()));
    }
    for (const char* list : {"owned", "vault"}) {
        if (!Includes(now[list], before.value(list, Json::array())))
            check.Find(fmt::format("the {} list lost entries", list));
    }
}

}  // namespace

int CheckStoredFiles(const std::string& folder, const std::string& before) {
    Check check;
    // Starts as an object so that the lookups work without a preferences file. The other two may
    // stay null, which Owned and Progress check for.
    Json preferences = Json::object();
    Json market;
    Json vault;
    for (const auto& entry : fs::directory_iterator(folder)) {
        const fs::path& file = entry.path();
        const std::string name = file.filename().string();
        if (!entry.is_regular_file() || name.ends_with(".new")) continue;  // A write aside that was cut short.
        if (name.find(".damaged") != std::string::npos) check.Find(name + " exists: a stored file was found damaged");
        // A file that cannot be read counts as empty. For .json and .xyz that is a finding, while
        // an empty .jsonl has no line that could fail.
        const std::string text = Engine::ReadFile(file).value_or("");
        if (file.extension() == ".jsonl") ParseLines(check, file, text);
        if (file.extension() != ".json" && file.extension() != ".xyz") continue;
        const std::optional<Json> parsed = ParseStrictly(check, file, text);
        if (!parsed) continue;
        if (name == "preferences.json") preferences = *parsed;
        if (name == "MarketData.xyz") market = *parsed;
        if (name == "eventsvault.json") vault = *parsed;
    }
    // Looks at the top level of the preferences; numbers nested deeper are not checked.
    for (const auto& [key, value] : preferences.items()) {
        if (value.is_number() && value < 0) check.Find(fmt::format("{} is negative: {}", key, value.dump()));
    }

    const Json progress = Progress(preferences, market, vault);
    if (!before.empty()) {
        std::ifstream earlier(before);
        std::string line;
        // The first line is enough, as the progress is printed on one. If the earlier file is
        // missing or empty, parsing the empty line throws out of this function.
        std::getline(earlier, line);
        Compare(check, progress, Json::parse(line));
    }
    fmt::print("{}\n", progress.dump());
    for (const std::string& finding : check.findings) fmt::print(stderr, "finding: {}\n", finding);
    return check.findings.empty() ? 0 : 1;
}

}  // namespace Abuse
