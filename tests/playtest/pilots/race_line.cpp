/*
 * Picks a side of the road to steer for by scoring a small grid laid over the road ahead. The
 * constructor turns the level's colliders into marks with a worth and a place; each NextSide call
 * drops the dead ones, adds the rest to the grid, sums the gains from the far end back to the
 * racer, and follows the best columns a few rows forward. Marks that do not drive are located
 * once, so the level's pieces must be in place before a RaceLine is built.
 */
#include "playtest/pilots/race_line.h"

#include <map>
#include <span>

#include "frame/animators/transform_animators.h"
#include "frame/behaviours/bridge.h"
#include "frame/behaviours/wall_power.h"
#include "race/gm.h"
#include "race/racer/collsions.h"
#include "race/track/track.h"

namespace Playtest {
namespace {

// The road ahead is a grid, in which the racer moves at most one column for each row.
constexpr int kRows = 36;
constexpr int kColumns = 9;
constexpr float kRowLength = 0.3f;
constexpr float kColumnWidth = 0.2f;
constexpr float kSteeringCost = 0.02f;
constexpr float kSteeringLag = 0.12f;  // Seconds.

// How near the racer's middle must come to take a thing, and how far it stays from a danger.
constexpr Vec2 kReach{0.1f, 0.15f};  // Across, along.
constexpr Vec2 kBerth{0.36f, 0.7f};
constexpr float kVital = 200;

using Row = std::array<float, kColumns>;

float SideOf(int column) {
    // Column 4 is the middle of the road; columns 0 and 8 lie at -0.8 and 0.8.
    return static_cast<float>(column - kColumns / 2) * kColumnWidth;
}

float Worth(const Object& thing, const GM& gm) {
    static const std::map<std::string, float, std::less<>> kWorth = {
        {"Collectable", 1}, {"Cash", 0.4f},     {"Bot", 30},       {"Spike", -6},    {"Chorki", -10},
        {"Wall", -10},      {"Brick", -kVital}, {"Gate", -kVital}, {"Obs", -kVital},
    };
    // Its button takes it away.
    if (thing.name == "Bridge_Collider") return 0;
    // Components are asked before tags, so a bridge or a power wall is judged by what it does,
    // whatever its tag says.
    if (thing.Get<Bridge>()) return kVital;
    if (const auto* wall = thing.Get<wallPower>()) return static_cast<float>(wall->wallPowerValue);
    if (thing.tag == "Spring") {
        const Track& track = gm.currentLvlPrefab->Require<Track>();
        // A spring matters where the road is missing one unit further on; over paved ground it is
        // ignored.
        return track.IsPaved(track.Path().ClosestDistance(thing.Position()) + 1) ? 0 : kVital;
    }
    const auto worth = kWorth.find(thing.tag);
    return worth == kWorth.end() ? 0 : worth->second;
}

/// For each cell, the most that can be gained from there on.
void AddWhatFollows(std::array<Row, kRows>& grid) {
    // Runs from the far end so that the next row already holds its totals. With 0, 1, 0 in the
    // next row, the middle cell gains 1 and its neighbours 0.98. At the road's edge the clamped
    // index points back at the same column, which cannot beat staying.
    for (int row = kRows - 2; row >= 0; --row) {
        const Row& next = grid[row + 1];
        for (int column = 0; column < kColumns; ++column) {
            const float aside = std::max(next[std::max(column - 1, 0)], next[std::min(column + 1, kColumns - 1)]);
            grid[row][column] += std::max(next[column], aside - kSteeringCost);
        }
    }
}

int BestBeside(const Row& row, int column) {
    int best = column;
    for (const int other : {std::max(column - 1, 0), std::min(column + 1, kColumns - 1)}) {
        // Half the steering cost is enough to separate a real gain from a tie: a total of 1 beside
        // 0.98 draws the racer over at once, while equal totals keep it in its column.
        if (row[other] > row[best] + kSteeringCost / 2) best = other;
    }
    return best;
}

}  // namespace

RaceLine::RaceLine(const GM& race, RaceAim aim) : gm(race) {
    for (Collider* collider : gm.currentLvlPrefab->Require("pieces").AllInChildren<Collider>()) {
        // A crash run flips every sign, so dangers attract and helpful things repel, with the same
        // planning.
        Mark mark{collider, Worth(collider->Self(), gm) * (aim == RaceAim::Win ? 1.0f : -1.0f)};
        if (mark.worth == 0) continue;
        mark.drives = collider->Self().tag == "Bot";
        Locate(mark);
        marks.push_back(mark);
    }
}

void RaceLine::Locate(Mark& mark) const {
    const Object& thing = mark.collider->Self();
    mark.distance = gm.Path->ClosestDistance(thing.Position());
    const auto sideOf = [&](Vec3 point) {
        return glm::dot(point - gm.Path->PointAt(mark.distance), gm.Path->RotationAt(mark.distance) * kRight);
    };
    float from = sideOf(thing.Position());
    float to = from;
    if (const auto* mover = thing.Get<MySDK::Mover>()) {
        // One that goes to and fro does so about its parent.
        to = sideOf(thing.Parent()->TransformPoint(mover->FinalPosition));
        if (mover->IsEnabled()) from = sideOf(thing.Parent()->TransformPoint(-mover->FinalPosition));
    }
    const float half = mark.collider->Form().size.x / 2;
    // The whole range of travel counts as occupied, wherever the thing is now: from -0.5 to 0.5
    // with a half width of 0.1 gives -0.6 to 0.6.
    mark.left = std::min(from, to) - half;
    mark.right = std::max(from, to) + half;
}

float RaceLine::NextSide() {
    const RacePathFollower& follower = *gm.pathFollower;
    const Object& root = follower.Self();
    const float here = follower.m_FollowerType == FollowerType::Curved ? follower.distanceTravelled : root.Position().z;

    std::array<Row, kRows> grid{};
    // Must come before the loop, which reads the colliders of driving marks.
    std::erase_if(marks, [](const Mark& mark) { return !mark.collider || !mark.collider->IsEnabled(); });
    for (Mark& mark : marks) {
        if (mark.drives) Locate(mark);
        const Vec2 margin = mark.worth > 0 ? kReach : kBerth;
        for (int row = 0; row < kRows; ++row) {
            // A danger 3 units ahead with a berth of 0.7 fills rows 8 to 12, and its worth is
            // charged in each of them; the shorter reach for gains keeps them to about one row.
            if (std::abs(here + static_cast<float>(row) * kRowLength - mark.distance) > margin.y) continue;
            for (int column = 0; column < kColumns; ++column) {
                const float side = SideOf(column);
                if (side > mark.left - margin.x && side < mark.right + margin.x) grid[row][column] += mark.worth;
            }
        }
    }
    // Copied before the totals go in, because the corner check below needs what lies in each cell
    // itself, not what follows it.
    const std::array<Row, kRows> near = grid;
    AddWhatFollows(grid);

    const float side = glm::dot(gm.player->rotator->Position() - root.Position(), root.Right());
    const int from = std::clamp(static_cast<int>(std::lround(side / kColumnWidth)) + kColumns / 2, 0, kColumns - 1);
    // Looks further ahead the faster the racer goes: a speed of 8 gives 2 + 3 = 5 rows. The result
    // must stay below kRows, as it indexes the grid.
    const int lead = 2 + static_cast<int>(follower.speed * kSteeringLag / kRowLength);
    int column = from;
    for (int row = 1; row <= lead; ++row) column = BestBeside(grid[row], column);

    // The racer slides over sooner than the plan, one column a row, would have it: it must not cut a corner into
    // a danger that the plan only passes beside.
    const int step = column > from ? 1 : -1;
    // Checks the columns between here and the goal over all the near rows, and stops beside the
    // first vital danger: from 4 to 6 with column 6 blocked, it heads for column 5. Lesser
    // dangers, such as a spike at -6, do not stop it. When the goal is the present column, the
    // loop does not run.
    for (int over = from + step; over != column + step; over += step) {
        const bool blocked = std::ranges::any_of(std::span(near).first(lead + 1),
                                                 [&](const Row& row) { return row[over] < -kVital / 2; });
        if (blocked) return SideOf(over - step);
    }
    return SideOf(column);
}

}  // namespace Playtest
