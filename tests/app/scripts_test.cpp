// Runs every script of tests/scripts with build/playtest, each on an empty data folder. Comments steer the run:
//   # options: --scene Level1 --seed 3      for the driver
//   # preferences: {"current_scene": 3}     laid over the stored ones before the start; "# settings:" likewise
//   # expect: {"LifeTimeScore": 25}         stored by the end of this run
//   # restart                               quits, and starts again on the same folder for the lines that follow

#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>

#include "engine/storage/safe_file.h"
#include "support/scratch_folder.h"
#include "support/shell.h"

namespace {

namespace fs = std::filesystem;
using Engine::Json;

struct Launch {
    std::string options;
    std::string script;
    Json preferences = Json::object();
    Json settings = Json::object();
    Json expected = Json::object();
};

std::vector<Launch> ReadLaunches(const fs::path& file) {
    std::vector<Launch> launches(1);
    std::ifstream stream(file);
    std::size_t lines = 0;
    for (std::string line; std::getline(stream, line); ++lines) {
        // Blank lines in front keep the driver's line numbers those of the file.
        if (line == "# restart") launches.push_back({.script = std::string(lines, '\n')});
        Launch& launch = launches.back();
        const std::string value = line.substr(line.find(':') + 1);
        if (line.starts_with("# options:")) launch.options = value;
        if (line.starts_with("# preferences:")) launch.preferences.update(Json::parse(value));
        if (line.starts_with("# settings:")) launch.settings.update(Json::parse(value));
        if (line.starts_with("# expect:")) launch.expected.update(Json::parse(value));
        launch.script += line + "\n";
    }
    return launches;
}

void LayOver(const fs::path& file, const Json& changes) {
    if (changes.empty()) return;
    Json stored = Engine::ReadStoredObject(file);
    stored.update(changes);
    Engine::WriteStoredJson(file, stored);
}

std::vector<std::string> ScriptNames() {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(SCRIPT_FOLDER)) names.push_back(entry.path().stem());
    std::sort(names.begin(), names.end());
    return names;
}

class Script : public testing::TestWithParam<std::string> {};

TEST_P(Script, Plays) {
    const ScratchFolder folder;
    for (const Launch& launch : ReadLaunches(fs::path(SCRIPT_FOLDER) / (GetParam() + ".txt"))) {
        LayOver(folder / "preferences.json", launch.preferences);
        LayOver(folder / "settings.json", launch.settings);
        const ShellResult result = RunPlaytest(folder.Path(), launch.options, launch.script);
        ASSERT_EQ(result.status, 0) << result.output;

        const Json stored = Engine::ReadStoredObject(folder / "preferences.json");
        for (const auto& [key, value] : launch.expected.items()) {
            EXPECT_EQ(stored.value(key, Json()).dump(), value.dump()) << key;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(, Script, testing::ValuesIn(ScriptNames()), [](const auto& info) { return info.param; });

}  // namespace
