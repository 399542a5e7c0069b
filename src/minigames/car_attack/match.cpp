/*
 * Carries the match from the start button to the end of the countdown. The button raises
 * OnLevelStart, which sets the state to Running and starts the timer; at zero the timer asks End
 * for a win. The manager also sets which layers collide and answers hits on voxel buildings.
 */
#include "minigames/car_attack/match.h"

#include "engine/audio/audio.h"
#include "engine/physics/physics.h"
#include "minigames/car_attack/ai_car.h"
#include "minigames/car_attack/sound_manager_car_attack.h"
#include "telemetry/haptic_manager.h"
#include "voxel/voxel_pieces.h"

namespace CarAttack {
namespace {

/// The last seconds tick, and show in red.
constexpr int kHurrySeconds = 5;

}  // namespace

bool CarAttackManager::End(MatchState outcome) {
    // The first outcome stands: after End(Lost), End(Won) answers false and changes nothing. A
    // call before the start is refused too.
    if (state != MatchState::Running) return false;
    state = outcome;
    return true;
}

int CarAttackManager::PlayerLevel() const {
    return Player ? Player->GetInChildren<AiCar>()->level : 0;
}

void CarAttackManager::OnAwakeEvent() {
    // The debris layer is in its own list, so fragments pass through one another as well.
    for (const int layer : {kTownLayer, kWallLayer, kDebrisLayer, kCarLayer}) {
        Physics::IgnoreLayerCollision(kDebrisLayer, layer);
    }
    Physics::IgnoreLayerCollision(kCarLayer, kFloorLayer);
    LevelStartCarBattle::OnLevelStart.Subscribe(this, [this] { state = MatchState::Running; });

    Shardwork::VoxelFragment::target = Player;
    Shardwork::VoxelCollider::rammed.Subscribe(this, [this] {
        if (Player) Player->GetInChildren<AiCar>()->ScaleEffect();
    });
    Shardwork::VoxelCollider::hitSmallObject.Subscribe(this, [] {
        LogInfo("Vibrate");
        ParkingJam::Scripts::HapticManager::DoVibrate(kHitVibration);
        SoundManagerCarAttack::Instance().PlayRandomBuildingHitSound();
    });
}

void LevelStartCarBattle::GameStart() {
    OnLevelStart.Raise();
    DisableObj();
}

void TimerCarAttack::StartTimer() {
    currentTime = startTime;
    isTimerRunning = true;
}

void TimerCarAttack::Bind(Binder& settings) {
    settings.Value("startTime", startTime);
    settings.Link("timerText", timerText);
}

void TimerCarAttack::OnFrame() {
    if (!isTimerRunning) return;
    currentTime = std::max(currentTime - Time::Delta(), 0.0f);
    // Rounds to the nearest second, so 5.4 shows as 5, and 0 appears for about the last half
    // second.
    ShowSeconds(static_cast<int>(std::lround(currentTime)));
    if (currentTime > 0) return;
    isTimerRunning = false;
    // OnTimerEnd is raised only if the win is accepted; a match already lost just hides the timer.
    if (CarAttackManager::Instance().End(MatchState::Won)) OnTimerEnd.Raise();
    Self().Hide();
}

void TimerCarAttack::ShowSeconds(int seconds) const {
    // Lets each number through once. Otherwise the punch and the tick would start again every
    // frame.
    if (timerText->GetText() == std::to_string(seconds)) return;
    timerText->SetText(seconds);
    if (seconds > kHurrySeconds) return;
    timerText->color = Palette("redLight");
    Tweens::PunchScale(timerText->Self(), Vec3(0.35f), 0.3f, {.vibrato = 4});
    PlaySound("sounds/ui/tick");
}

}  // namespace CarAttack
