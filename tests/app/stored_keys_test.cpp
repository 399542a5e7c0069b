// Every key that the game stores or is sent from afar, set to a value that it never writes: each scene still starts
// and plays, with no error. The keys are those that a played game stores, those that the sources name, and the remote
// ones, so that a new scene or a new key is covered as it comes.

#include <gtest/gtest.h>

#include <fstream>
#include <limits>
#include <nlohmann/json.hpp>
#include <regex>
#include <set>
#include <sstream>

#include "app/scene_list.h"
#include "engine/storage/safe_file.h"
#include "frame/tag_manager.h"
#include "support/scratch_folder.h"
#include "support/shell.h"

namespace {

namespace fs = std::filesystem;
using Engine::Json;

constexpr const char* kPlay = "monkey 8";  // In each scene.

std::vector<std::string> SceneNames() {
    std::vector<std::string> names;
    for (const auto& scene : App::SceneList()) names.push_back(scene.name);
    return names;
}

/// What a game that visits every scene stores.
std::set<std::string> PlayedKeys() {
    const ScratchFolder folder;
    for (const std::string& scene : SceneNames()) RunPlaytest(folder.Path(), "--scene " + scene, kPlay);
    const Json stored = Engine::ReadStoredObject(folder / "preferences.json");
    std::set<std::string> keys;
    for (const auto& [key, value] : stored.items()) keys.insert(key);
    return keys;
}

/// The keys that the sources spell out: the named key constants, the literal keys of the store, and every name of
/// the shared constants.
std::set<std::string> NamedKeys() {
    const std::regex named(R"((?:\w*(?:Key|KEY)\w*|const char\* \w+) = "([^"]+)\")");
    const std::regex literal(R"(Preferences::\w+\(\s*"([^"]+)\")");
    std::set<std::string> keys;
    for (const auto& entry : fs::recursive_directory_iterator(fs::path(SOURCE_FOLDER) / "src")) {
        if (entry.path().extension() != ".h" && entry.path().extension() != ".cpp") continue;
        std::ostringstream text;
        text << std::ifstream(entry.path()).rdbuf();
        const std::string source = text.str();
        for (const std::regex* pattern : {&named, &literal}) {
            for (std::sregex_iterator match(source.begin(), source.end(), *pattern), end; match != end; ++match) {
                keys.insert((*match)[1]);
            }
        }
    }
    return keys;
}

struct Abuse {
    const char* name;
    Json stored;
    const char* remote;  ///< As the settings file's remote values hold it: text.
};

void PrintTo(const Abuse& abuse, std::ostream* out) {
    *out << abuse.stored.dump();
}

const Abuse kAbuses[] = {
    {"Negative", -7, "-7"},
    {"Lowest", std::numeric_limits<int>::min(), "-2147483648"},
    {"Huge", 2147483647, "2147483647"},
    {"Text", "wrong", "wrong"},
    {"List", Json::array({1}), "[1]"},
};

class StoredKeys : public testing::TestWithParam<Abuse> {};

TEST_P(StoredKeys, NoneBreaksAScene) {
    const Abuse& abuse = GetParam();
    std::set<std::string> keys = PlayedKeys();
    keys.merge(NamedKeys());
    ASSERT_GT(keys.size(), 40u) << "the keys were not found";
    Json preferences = Json::object();
    for (const std::string& key : keys) preferences[key] = abuse.stored;
    Json remote = Json::object();
    for (const Platform::Parameter& key : TagManager::Defaults()) remote[key.name] = abuse.remote;

    const ScratchFolder folder;
    for (const std::string& scene : SceneNames()) {
        // Laid down afresh for each scene, since the game may mend what it reads.
        Engine::WriteStoredJson(folder / "preferences.json", preferences);
        Engine::WriteStoredJson(folder / "settings.json", {{"remote", remote}});
        const ShellResult result = RunPlaytest(folder.Path(), "--scene " + scene, kPlay);
        EXPECT_EQ(result.status, 0) << scene << " with every key " << abuse.stored.dump() << ":\n" << result.output;
    }
}

INSTANTIATE_TEST_SUITE_P(, StoredKeys, testing::ValuesIn(kAbuses), [](const auto& info) { return info.param.name; });

}  // namespace
