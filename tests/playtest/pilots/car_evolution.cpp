#include "playtest/pilots/car_evolution.h"

#include "engine/core/screen.h"
#include "engine/path/bezier_path.h"
#include "engine/physics/physics.h"
#include "minigames/car_evolution/drag_race.h"
#include "minigames/car_evolution/game_manager.h"
#include "minigames/car_evolution/path_following.h"
#include "minigames/car_evolution/track.h"

namespace Playtest::CarEvolution {
namespace {

using ::CarEvolution::BadGates;
using ::CarEvolution::FailDetector;
using ::CarEvolution::GoodGates;
using ::CarEvolution::RigidbodyAdder;
using Game::CarSpeed;
using Game::Controllers::PathFollower;
using Game::Controllers::RunnerController;
using Game::Managers::GameManager;
using Ending = GameManager::Ending;

constexpr float kLookAhead = 28;         ///< Units of track that the pilot reads ahead.
constexpr float kClearance = 1.95f;      ///< How far beside an obstacle's middle the car's middle must pass.
constexpr float kMostDragPerFrame = 60;  ///< Screen units: a brisk swipe.
constexpr float kDragTapsPerSecond = 7;

/// What the pilot steers for: the gates of one kind round the obstacles, the first obstacle, or nothing at all.
enum class Aim { GoodGates, BadGates, Obstacle, Nothing };

constexpr float kBehind = -4.5f;  ///< A thing is passed once it is this far behind the car's middle.
constexpr float kCorridor = 1.9f;

/// A thing on the track, in the track's own terms: how far ahead of the car, and how far right of the middle.
struct Ahead {
    float distance = 0;
    float x = 0;
};

std::optional<Ahead> Nearest(const std::vector<Object*>& things) {
    const auto& path = *FindObject("Path")->Get<BezierPath>();
    const float car = FindComponent<PathFollower>()->DistanceTravelled();
    std::optional<Ahead> best;
    for (const Object* thing : things) {
        const float along = path.ClosestDistance(thing->Position());
        const Vec3 right = path.RotationAt(along) * kRight;
        const Ahead ahead{along - car, glm::dot(thing->Position() - path.PointAt(along), right)};
        if (ahead.distance > kBehind && ahead.distance < kLookAhead && (!best || ahead.distance < best->distance))
            best = ahead;
    }
    return best;
}

template <class T>
std::vector<Object*> Live() {
    std::vector<Object*> found;
    for (T* component : FindComponents<T>()) {
        const auto* collider = component->Self().template Get<Collider>();
        if (component->IsLive() && collider && collider->IsEnabled()) found.push_back(&component->Self());
    }
    return found;
}

std::vector<Object*> Obstacles() {
    std::vector<Object*> found = Live<RigidbodyAdder>();
    for (Object* saw : Live<FailDetector>()) found.push_back(saw);
    return found;
}

/// Where the car should be across the road now: at the next good gate, or beside the next obstacle if that comes first.
float Target(Aim aim, float current) {
    const auto obstacle = Nearest(Obstacles());
    if (aim == Aim::Obstacle) return obstacle ? obstacle->x : current;
    const auto gate = Nearest(aim == Aim::BadGates ? Live<BadGates>() : Live<GoodGates>());
    if (obstacle && (!gate || obstacle->distance < gate->distance)) {
        const bool clear = std::abs(obstacle->x - current) >= kClearance;
        return clear ? current
                     : std::clamp(obstacle->x + (obstacle->x > 0 ? -kClearance : kClearance), -kCorridor, kCorridor);
    }
    return gate ? std::clamp(gate->x, -kCorridor, kCorridor) : current;
}

/// Holds a finger down and slides it so that the car moves towards its target.
void Steer(Driver& driver, Aim aim) {
    const RunnerController& runner = *FindComponent<RunnerController>();
    const Object& car = runner.Self();
    const Vec2 home = Driver::At(0.5f, 0.3f);
    driver.Press(home);
    while (runner.CanControl() && GameManager::Instance()->Outcome() == Ending::None) {
        const float gap = Target(aim, car.LocalPosition().x) - car.LocalPosition().x;
        // The car moves by the gain times the share of the screen swiped, per second.
        float drag = gap * Screen::kWidth * Driver::kFrame / std::max(runner.TouchSpeed(), 0.01f);
        drag = std::clamp(drag, -kMostDragPerFrame, kMostDragPerFrame);
        Vec2 next = driver.Pointer() + Vec2(drag, 0);
        if (next.x < 60 || next.x > Screen::kWidth - 60) {
            driver.Release();
            driver.Press(home);
            next = home + Vec2(drag, 0);
        }
        driver.Move(next);
    }
    driver.Release();
}

Ending Race(Driver& driver, float tapsPerSecond) {
    GameManager& game = *GameManager::Instance();
    const CarSpeed& speed = *FindComponent<CarSpeed>();
    driver.Until([&] { return speed.CanInteract() || game.Outcome() != Ending::None; }, 40, "the drag race");
    if (game.Outcome() == Ending::Lost) throw Failure("the car crashed on the track");
    const float gap = 1 / std::max(tapsPerSecond, 1.0f) - Driver::kFrame * 2;  // A tap takes two frames.
    while (speed.CanInteract() && game.Outcome() == Ending::None) {
        if (tapsPerSecond > 0) driver.Tap(Driver::At(0.5f, 0.55f));
        driver.Wait(gap);
    }
    driver.Until([&] { return game.Outcome() != Ending::None; }, 15, "the end of the level");
    return game.Outcome();
}

Ending Drive(Driver& driver, Aim aim, float tapsPerSecond) {
    driver.Until("startPanel", 5);
    driver.Wait(0.3f);
    driver.Click("startPanel");
    if (aim != Aim::Nothing) Steer(driver, aim);
    if (aim == Aim::Obstacle) {
        driver.Until([] { return GameManager::Instance()->Outcome() != Ending::None; }, 10, "the crash");
        return GameManager::Instance()->Outcome();
    }
    return Race(driver, tapsPerSecond);
}

}  // namespace

void Play(Driver& driver) {
    if (Drive(driver, Aim::GoodGates, kDragTapsPerSecond) != Ending::Won) throw Failure("the rival won the drag race");
    driver.Until("nextButton", 5);
}

void LoseToObstacle(Driver& driver) {
    if (Drive(driver, Aim::Obstacle, 0) != Ending::Lost) throw Failure("the pilot met no obstacle");
}

void LoseToRival(Driver& driver) {
    if (Drive(driver, Aim::GoodGates, 0) != Ending::Lost) throw Failure("the rival did not win");
}

GameManager::Ending TakeTheBadGates(Driver& driver, float tapsPerSecond) {
    return Drive(driver, Aim::BadGates, tapsPerSecond);
}

GameManager::Ending LetItRun(Driver& driver, float tapsPerSecond) {
    return Drive(driver, Aim::Nothing, tapsPerSecond);
}

}  // namespace Playtest::CarEvolution
