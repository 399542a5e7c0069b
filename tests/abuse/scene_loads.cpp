#include "abuse/scene_loads.h"

#include <fmt/core.h>
#include <malloc.h>
#include <unistd.h>

#include <fstream>

#include "hub/model_icon.h"
#include "playtest/driver.h"

namespace Abuse {
namespace {

constexpr double kBand = 5;        // MB.
constexpr float kPlaySeconds = 1;  // In each scene, unscaled.

double ResidentMegabytes() {
    // What the allocator keeps free for later is no part of what the game holds.
    malloc_trim(0);
    std::ifstream statm("/proc/self/statm");
    long pages = 0;
    long resident = 0;
    statm >> pages >> resident;
    return static_cast<double>(resident) * static_cast<double>(sysconf(_SC_PAGESIZE)) / 1e6;
}

}  // namespace

int LoadScenesInTurn(const std::string& folder, int count) {
    Playtest::Driver driver(App::Options{.dataFolder = folder});
    driver.Enter("JandorScene");

    std::vector<std::string> names;
    for (const auto& scene : Scenes::List()) names.push_back(scene.name);
    std::vector<double> rounds;
    for (int load = 0; load < count; ++load) {
        Scenes::Load(names[static_cast<std::size_t>(load) % names.size()]);
        driver.Frame();
        driver.Wait(kPlaySeconds);
        // Icons are taken a few a frame and kept: all of them are taken here, so that a filling cache is not
        // read as a leak.
        do driver.Draw();
        while (ModelIcons::AnyWaiting());
        if ((load + 1) % std::ssize(names) != 0 && load + 1 != count) continue;
        rounds.push_back(ResidentMegabytes());
        fmt::print("loads={} resident_mb={:.1f}\n", load + 1, rounds.back());
        std::fflush(stdout);
    }
    if (rounds.size() < 3) throw std::runtime_error("too few loads to tell: give at least three rounds of the list");

    // The first round fills what is kept for good: parsed templates, model icons, glyphs and the programs that draw
    // them. Pictures, meshes and materials go once a scene that no longer uses them has had its first frame.
    const auto [low, high] = std::minmax_element(rounds.begin() + 1, rounds.end());
    const double spread = *high - *low;
    fmt::print(
        "{} loads: resident memory from {:.1f} MB after the first round to {:.1f} MB; within {:.1f} MB from the "
        "second round on (allowed {:.0f})\n",
        count, rounds.front(), rounds.back(), spread, kBand);
    return spread <= kBand ? 0 : 1;
}

}  // namespace Abuse
