#include "bench/smash.h"

#include <optional>
#include <random>

#include "bench/fresh_process.h"
#include "bench/timing.h"
#include "playtest/driver.h"
#include "voxel/voxel_object.h"
#include "voxel/voxel_pieces.h"

namespace Bench {
namespace {

using Shardwork::VoxelFragment;
using Shardwork::VoxelObject;

constexpr int kQuietFrames = 30;
constexpr int kLoneImpacts = 24;
/// An impact's work and what follows from it: the fragments' release, the mesh's rebuild, the fall of what no longer
/// stands, and the fragments' flight into the car.
constexpr int kImpactFrames = 60;
constexpr float kSettleSeconds = 4;  ///< For the last impact's fragments to land in the car.
constexpr float kGatherSeconds = 8;
constexpr float kCrowdSeconds = 3;
/// The crowd is kept near its size rather than let grow without end.
constexpr int kCrowdTop = Smash::kCrowd * 11 / 10;
constexpr int kStillFrames = 15;  ///< How long the crowd has not grown before the next impact.

/// A building's fragment that is still in place, to aim at: an impact releases the fragments near its point.
VoxelFragment* InPlace(const VoxelObject& building, std::mt19937& random) {
    std::vector<VoxelFragment*> candidates;
    for (const Ref<VoxelFragment>& fragment : building.fragmentsT) {
        if (fragment && !fragment->Self().IsActive()) candidates.push_back(fragment.Get());
    }
    if (candidates.empty()) return nullptr;
    return candidates[std::uniform_int_distribution<std::size_t>(0, candidates.size() - 1)(random)];
}

/// Buildings that can take an impact now, without waiting for one already under way: small ones, which any car
/// breaks, and with `big` the towers too, as a car of a high level breaks them.
std::vector<VoxelObject*> Targets(std::mt19937& random, bool big = false) {
    std::vector<VoxelObject*> targets;
    for (VoxelObject* building : FindComponents<VoxelObject>()) {
        if (!big && building->voxelSize != Shardwork::VoxelSize::Small) continue;
        if (building->Exists() && building->destructionCount == 0 && InPlace(*building, random)) {
            targets.push_back(building);
        }
    }
    std::ranges::shuffle(targets, random);
    return targets;
}

/// What a car's contact with a building would start there. It is chosen before the frame, so that the search for a
/// target is not counted as the game's work.
struct Impact {
    Ref<VoxelObject> building;
    Vec3 point{0};
    Vec3 normal{0};

    void operator()() const { building->AddDestruction(VoxelObject::kCollisionStrength, point, normal); }
};

Impact Aim(VoxelObject& building, std::mt19937& random) {
    const Vec3 point = InPlace(building, random)->Self().Position();
    Vec3 outward = point - building.meshFiler->WorldBounds().Center();
    outward.y = 0;
    return {&building, point, glm::length(outward) > 0 ? Normalized(outward) : kUp};
}

int InTheAir() {
    return static_cast<int>(FindComponents<VoxelFragment>().size());
}

Smash Play(const std::filesystem::path& folder) {
    Playtest::Driver driver({.dataFolder = folder});
    driver.Enter("CarAttack");
    driver.Wait(0.5f);
    std::mt19937 random(7);

    // Hits happen inside the timed frame, before its logic, as contacts would.
    std::optional<Impact> hit;
    std::vector<double> logic, frames;
    bool drawing = false;
    driver.frameWrapper = [&](const std::function<void()>& step) {
        const auto begun = Clock::now();
        if (hit) std::exchange(hit, std::nullopt)->operator()();
        step();
        logic.push_back(MillisecondsSince(begun));
        if (drawing) driver.Draw();
        frames.push_back(MillisecondsSince(begun));
    };
    auto timedFrames = [&](int count) {
        logic.clear();
        frames.clear();
        for (int frame = 0; frame < count; ++frame) driver.Frame();
    };

    // Before the start nothing moves, so what an impact adds to a frame's logic stands out against the quiet frames
    // before it. Nothing is drawn, which changes no logic.
    Smash result;
    std::vector<double> impacts;
    for (int impact = 0; impact < kLoneImpacts; ++impact) {
        const std::vector<VoxelObject*> targets = Targets(random);
        if (targets.empty()) break;
        driver.Until([] { return InTheAir() == 0; }, kSettleSeconds, "the fragments to land");
        timedFrames(kQuietFrames);
        const double quiet = Percentile(logic, 0.5);
        hit = Aim(*targets.front(), random);
        timedFrames(kImpactFrames);
        double most = 0;
        for (const double spent : logic) most = std::max(most, spent - quiet);
        impacts.push_back(most);
    }
    result.impactMedian = Percentile(impacts, 0.5);
    result.impactWorst = Percentile(impacts, 0.99);

    // Then the match runs, and buildings of both sizes are hit until the crowd flies, and kept hit while it is timed.
    // An impact's fragments are released over the frames after it, and what it leaves floating falls a little later, so
    // the next impact waits until the crowd has stopped growing.
    drawing = true;
    driver.Click("startButton");
    std::vector<double> crowdLogic, crowdFrames, crowdSizes;
    const double gatherEnd = driver.Now() + kGatherSeconds;
    double crowdEnd = 0;
    int lastCount = 0;
    int stillFrames = 0;
    while (driver.Now() < (crowdEnd > 0 ? crowdEnd : gatherEnd)) {
        if (lastCount < kCrowdTop && stillFrames >= kStillFrames) {
            const std::vector<VoxelObject*> targets = Targets(random, true);
            if (!targets.empty()) hit = Aim(*targets.front(), random);
        }
        timedFrames(1);
        const int flying = InTheAir();
        stillFrames = flying > lastCount ? 0 : stillFrames + 1;
        lastCount = flying;
        result.mostInTheAir = std::max(result.mostInTheAir, flying);
        if (flying < Smash::kCrowd) continue;
        if (crowdEnd == 0) crowdEnd = driver.Now() + kCrowdSeconds;
        crowdSizes.push_back(flying);
        crowdLogic.push_back(logic.back());
        crowdFrames.push_back(frames.back());
    }
    result.medianInTheAir = static_cast<int>(Percentile(crowdSizes, 0.5));
    result.frameMedian = Percentile(crowdFrames, 0.5);
    result.frameWorst = Percentile(crowdFrames, 0.99);
    result.logicMedian = Percentile(crowdLogic, 0.5);
    result.logicWorst = Percentile(crowdLogic, 0.99);
    return result;
}

}  // namespace

void Smash::KeepBest(const Smash& other) {
    using S = Smash;
    impactMedian = std::min(impactMedian, other.impactMedian);
    impactWorst = std::min(impactWorst, other.impactWorst);
    // Only a run whose crowd gathered has crowd figures.
    const bool gathered = mostInTheAir >= kCrowd;
    for (const auto figure : {&S::frameMedian, &S::frameWorst, &S::logicMedian, &S::logicWorst}) {
        if (other.mostInTheAir >= kCrowd && (!gathered || other.*figure < this->*figure)) this->*figure = other.*figure;
    }
    mostInTheAir = std::max(mostInTheAir, other.mostInTheAir);
    medianInTheAir = std::max(medianInTheAir, other.medianInTheAir);
}

std::optional<Smash> MeasureSmash() {
    return InFreshProcess<Smash>("CarAttack smash", Play);
}

}  // namespace Bench
