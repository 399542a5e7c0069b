// The helper of scripts/abuse. Each command prints what it found and exits 1 on a finding.
//   abuse_helper scenes                       the scene list, one name a line
//   abuse_helper loads DATA COUNT             loads the scenes in turn, and checks that memory stays flat
//   abuse_helper check DATA [BEFORE]          parses every stored file, and compares the progress with BEFORE

#include <fmt/core.h>

#include "abuse/scene_loads.h"
#include "abuse/stored_files.h"
#include "app/scene_list.h"

namespace {

int Usage() {
    fmt::print(stderr, "usage: abuse_helper scenes | loads DATA COUNT | check DATA [BEFORE]\n");
    return 2;
}

}  // namespace

int main(int argc, char** argv) try {
    const std::vector<std::string> words(argv + 1, argv + argc);
    if (words.size() == 1 && words[0] == "scenes") {
        for (const auto& scene : App::SceneList()) fmt::print("{}\n", scene.name);
        return 0;
    }
    if (words.size() == 3 && words[0] == "loads") return Abuse::LoadScenesInTurn(words[1], std::stoi(words[2]));
    if (words.size() >= 2 && words.size() <= 3 && words[0] == "check") {
        return Abuse::CheckStoredFiles(words[1], words.size() == 3 ? words[2] : "");
    }
    return Usage();
} catch (const std::exception& error) {
    fmt::print(stderr, "abuse_helper: {}\n", error.what());
    return 1;
}
