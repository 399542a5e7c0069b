/*
 * Lets the cars of a match eat each other by level and marks each rival as prey or threat. A
 * trigger contact leads to Meet, which compares the levels and either ends the match for the
 * player or breaks the other car up and lets this one grow. Growth leads on to RaiseLevel, which
 * updates the label and the standing that the car shares with the match. ThreatMarker applies the
 * same comparison from the player's side.
 */
#include "minigames/car_attack/ai_car.h"

#include "engine/physics/physics.h"
#include "minigames/car_attack/car_parts.h"
#include "minigames/car_attack/sound_manager_car_attack.h"
#include "telemetry/haptic_manager.h"

namespace CarAttack {
namespace {

constexpr float kSecondsBeforeGrowth = 2;
constexpr float kPropJumpHeight = 8;
constexpr float kPropJumpSeconds = 0.5f;
constexpr const char* availableNames[] = {"Alpha", "Jack", "Mark", "Steven", "Rock"};

// The jump and the turn both take half a second, so the prop has tipped over by 90 degrees when it
// lands and is destroyed.
void KnockOver(Collider& collider) {
    SoundManagerCarAttack::Instance().PlayRandomObstacleHitSound();
    ParkingJam::Scripts::HapticManager::DoVibrate(kHitVibration);
    collider.SetEnabled(false);  // Or it would be hit again as it comes down.
    Object& prop = collider.Self();
    Tweens::Jump(prop, prop.Position(), kPropJumpHeight, 1, kPropJumpSeconds).OnComplete(&prop, [&prop] {
        prop.Destroy();
    });
    Tweens::Rotate(prop, {90, 0, 0}, kPropJumpSeconds).Ease(Ease::Linear);
}

}  // namespace

void AiCar::Bind(Binder& settings) {
    settings.Choice("_carType", _carType, {{"Player", CarType::Player}, {"Enemy", CarType::Enemy}});
    settings.Value("level", level);
    settings.Value("Name", Name);
    settings.Value("sizeIncreaseAmount", sizeIncreaseAmount);
    settings.Value("sizeIncreaseDuration", sizeIncreaseDuration);
    settings.Link("levelText", levelText);
    settings.OptionalLink("_hitEffect", _hitEffect);
}

void AiCar::OnTriggerEnter(Collider& other) {
    PlayHitEffect();
    if (IsPlayer() && other.Self().tag == "NPC") KnockOver(other);
    if (auto* car = other.Self().GetInParent<AiCar>()) Meet(*car);
}

// Decides only for this car, against the other's level. A tie eats nobody, but it counts as a loss
// for the player: at level 3 the player eats a 2 and loses to a 3. Rivals go on eating each other
// after the player has lost, since only the waiting and the won state stop them.
void AiCar::Meet(AiCar& other) {
    CarAttackManager& match = CarAttackManager::Instance();
    if (match.State() == MatchState::Waiting || match.State() == MatchState::Won) return;
    if (other.level >= level) {
        if (IsPlayer() && match.End(MatchState::Lost)) OnLevelFail.Raise();
        return;
    }
    if (IsPlayer() && match.State() == MatchState::Lost) return;  // A wreck eats nothing.

    ScaleEffect();
    auto* parts = other.Self().GetInChildren<CarParts>();
    if (!parts) return LogInfo("CarParts component not found on otherCar");
    SoundManagerCarAttack::Instance().PlayRandomCarHitSound();
    // This takes the model out of the car, so it must come before the car is destroyed, or the
    // pieces would vanish with it.
    parts->DoJumpAndDestroy(other.Self().Position());
    other.Self().Destroy();
}

// With the default amount, a car of scale 1 grows to 1.1. A rival's level rises at once, while the
// player's waits for the delay and the growth, 2 + 0.5 seconds by default.
void AiCar::ScaleEffect() {
    Object& grown = IsPlayer() ? Self().Root() : Self();
    const Tween growth = Tweens::Scale(grown, grown.LocalScale() + sizeIncreaseAmount, sizeIncreaseDuration)
                             .Delay(kSecondsBeforeGrowth)
                             .Ease(Ease::InOutBounce);
    if (!IsPlayer()) return RaiseLevel();
    growth.OnComplete(this, [this] {
        // Raised before the level changes, so a listener that reads the level here still gets the
        // old one.
        OnPlayerLevelIncreased.Raise();
        RaiseLevel();
    });
}

// Also runs on the first frame, so a car set to level 0 starts the match at 1.
void AiCar::RaiseLevel() {
    *standing = {Name, ++level, IsPlayer()};
    levelText->SetText("Level: " + std::to_string(level));
}

void AiCar::PlayHitEffect() const {
    if (_hitEffect) _hitEffect->Play();
}

std::string AiCar::GenerateRandomName() {
    // Starts over once all the names are used; without this the sixth call would have nothing left
    // to pick from.
    if (usedNames.size() == std::size(availableNames)) usedNames.clear();
    std::vector<std::string> unused(std::begin(availableNames), std::end(availableNames));
    std::erase_if(unused, [](const std::string& name) { return usedNames.contains(name); });
    return *usedNames.insert(Random::Pick(unused)).first;
}

void ThreatMarker::Bind(Binder& settings) {
    settings.Link("car", car);
    settings.Link("levelText", levelText);
    settings.Link("preyRing", preyRing);
    settings.Link("threatRing", threatRing);
    settings.Required("preyColor", preyColor);
    settings.Required("threatColor", threatColor);
}

void ThreatMarker::OnFrame() {
    const CarAttackManager& match = CarAttackManager::Instance();
    if (!match.Player) return;
    // An equal level shows as a threat, in line with Meet, where a tie loses the match.
    const bool prey = car->level < match.PlayerLevel();
    levelText->color = prey ? preyColor : threatColor;
    preyRing->SetActive(prey);
    threatRing->SetActive(!prey);
}

}  // namespace CarAttack
