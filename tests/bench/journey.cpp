/*
 * Measures memory over one long run: a single forked process loads the listed scenes one after
 * another, so whatever one leaves behind still counts during the next.
 */
#include "bench/journey.h"

#include <sys/resource.h>

#include "bench/fresh_process.h"
#include "hub/model_icon.h"
#include "playtest/driver.h"

namespace Bench {
namespace {

constexpr int kFramesInEach = 60;

}  // namespace

std::optional<double> MeasureJourneyMib() {
    return InFreshProcess<double>("the journey", [](const std::filesystem::path& folder) {
        Playtest::Driver driver({.dataFolder = folder});
        driver.Enter("JandorScene");
        // The names are copied first, so the loop below does not walk the scene list while scenes
        // load.
        std::vector<std::string> names;
        for (const auto& scene : Scenes::List()) names.push_back(scene.name);
        for (const std::string& name : names) {
            Scenes::Load(name);
            for (int frame = 0; frame < kFramesInEach; ++frame) {
                driver.Frame();
                driver.Draw();
            }
            // The icons that a scene asks for are drawn a few a frame, and kept.
            while (ModelIcons::AnyWaiting()) driver.Draw();
        }
        rusage usage{};
        getrusage(RUSAGE_SELF, &usage);
        // Linux reports this in KiB, and as the peak of the process's whole life, so one reading
        // at the end covers all scenes.
        return static_cast<double>(usage.ru_maxrss) / 1024;
    });
}

}  // namespace Bench
