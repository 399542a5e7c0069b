#include "playtest/pilots/race.h"

#include "playtest/pilots/race_line.h"
#include "race/gm.h"
#include "race/racer/collsions.h"

namespace Playtest {
namespace {

constexpr float kThumbHeight = 0.4f;  // Of the screen: clear of the interface.
constexpr float kFastestDrag = 60;    // Screen units a frame.
constexpr float kTapSeconds = 1 / 8.0f;

/// In the order in which they are tried: what declines an offer comes before what starts the race.
constexpr std::array kWayIn = {"adClose", "btnNoThanks", "btnLoseIt", "ButtonStart"};

/// Drags so that the racer heads for `side`, in world units from the middle of the road.
void SteerTo(Driver& driver, const Player& racer, float side) {
    const float wanted = std::clamp(side / racer.Self().WorldScale().x - racer.Self().LocalPosition().x,
                                    racer.minRotationAngle, racer.maxRotationAngle);
    const float drag = (wanted - racer.targetRotation) / (racer.rotationSpeed * Driver::kFrame * Time::Scale());
    driver.Move(driver.Pointer() + Vec2(std::clamp(drag, -kFastestDrag, kFastestDrag), 0));
}

void FillMeter(Driver& driver) {
    const Collsions& racer = *GM::Instance().pathFollower->c;
    for (double next = driver.Now(); racer.StartTapRoutine; driver.Frame()) {
        if (driver.Now() < next) continue;
        driver.Tap(Driver::At(0.5f, kThumbHeight));
        next += kTapSeconds;
    }
}

}  // namespace

void StartRace(Driver& driver) {
    driver.Frame();
    while (!GM::Instance().StartGame) {
        const auto* button = std::ranges::find_if(kWayIn, [&](const char* name) { return driver.CanClick(name); });
        button == kWayIn.end() ? driver.Frame() : driver.Click(*button);
    }
}

void SteerRace(Driver& driver, RaceAim aim) {
    const GM& gm = GM::Instance();
    RaceLine line(gm, aim);
    driver.Press(Driver::At(0.5f, kThumbHeight));
    while (!gm.FinishLineReached && !gm.EndGame) {
        // A thumb that has run out of screen is lifted and put down again.
        if (driver.Pointer().x < Driver::At(0.05f, 0).x || driver.Pointer().x > Driver::At(0.95f, 0).x) {
            driver.Release();
            driver.Press(Driver::At(0.5f, kThumbHeight));
        }
        SteerTo(driver, *gm.player, line.NextSide());
    }
    driver.Release();
}

void PlayRace(Driver& driver) {
    StartRace(driver);
    SteerRace(driver, RaceAim::Win);
    FillMeter(driver);

    const GM& gm = GM::Instance();
    const RacePathFollower& follower = *gm.pathFollower;
    while (!gm.LevelCompleteUI->IsActive() && !gm.LevelCompleteUI_Event->IsActive() && !follower.Next->IsActive()) {
        if (gm.LevelEndUi->IsActive() || follower.Retry->IsActive()) {
            throw Failure("the race was lost at " +
                          std::to_string(gm.Path->ClosestDistance(follower.Self().Position())));
        }
        driver.Frame();
    }
}

}  // namespace Playtest
