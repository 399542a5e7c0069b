// The end of a race: the tap meter, the jump and the tiles, or the fail.

#include "engine/input/input.h"
#include "engine/physics/collider.h"
#include "hub/collection/item_collection_data_manager.h"
#include "hub/tournament/end_event_ui.h"
#include "hub/ui_manager.h"
#include "race/battle_reports.h"
#include "race/gm.h"
#include "race/jump_rating.h"
#include "race/level_progress.h"
#include "race/racer/collsions.h"
#include "race/track/collectable_key_manager.h"
#include "race/vehicle/vehicle_identity.h"
#include "telemetry/app_metrica_manager.h"
#include "telemetry/rate_game.h"

namespace {

// Takes a racer from the finish line to the end screen. HitFinish() sets StartTapRoutine for the
// human, which lets OnFrame() run the tap meter until HitBlast() turns it off and rates the jump
// by it. Jump() sets FinishlineReached on landing, and from then OnLateFrame() pushes the racer
// over the tiles, where HitTile() takes off stages until the count is 0 and EndTiles() sets
// Reached. The bot takes the same road without meter, rating or screens. Fail() and HitGameOver()
// are the losing ends.
constexpr float kRampSpeed = 4;
constexpr float kMeterPerTap = 0.165f;
constexpr float kMeterLossPerFrame = 0.0175f;
constexpr int kJumpPoints = 5;
constexpr float kCurvedTileHeading = 300;  // Degrees.
constexpr std::array kKeyTiles = {15, 25};

// Children that are known by their place.
constexpr int kModelChild = 1;     // Of the racer's body.
constexpr int kFigureChild = 2;    // Of the rider.
constexpr int kConfettiChild = 5;  // Of the camera.

}  // namespace

void Collsions::HitFinish(Collider& /*line*/) {
    GM& gm = GM::Instance();
    if (!player->IsEnabled()) return;
    // The disabled player also marks the line as crossed, so a second touch returns above.
    player->SetEnabled(false);
    Tweens::MoveLocal(Self(), kZero, 0.4f);
    Tweens::RotateLocal(Self(), kZero, 0.1f);
    p->IncreazseMultiplier = 1;
    p->speed = p->MaxSpeed = kRampSpeed;
    if (!player->IsHuman()) {
        // PlayerFirst turns true when the human crosses, even in second place, so BotFirst is the
        // flag that tells who won: it stays true if the bot came in before.
        gm.BotFirst = !gm.PlayerFirst;
        return;
    }

    player->trailwater->Hide();
    gm.PlayerFirst = true;
    gm.FinishLineReached = true;
    // The tiles end when the count is 0, so a racer that arrives with nothing gets one rung, 2, to
    // spend on them.
    if (player->Collectable == 0) player->Collectable = 2;
    const auto* vehicle = lastVehicleAttachment ? lastVehicleAttachment->GetInParent<VehicleIdentity>() : nullptr;
    if (vehicle) LastId = vehicle->Id;
    ItemCollection::Scripts::ItemCollectionDataManager::Instance().SaveCollectionItem(LastId);

    finishSoundOff();
    Hear(&SoundManager::FinishLineSFX);
    StartTapRoutine = true;
    UIManager::Instance().TapFast->Show();
    gm.cameraSet == 1 ? Tweens::MoveLocal(gm._camera, {2, 4, -8}, 0.1f) : Tweens::MoveLocalZ(gm._camera, -4.9f, 0.2f);
    if (gm.gameMode == GameMode::Event && !gm.BotFirst) gm.m_Bot->Require<RacePathFollower>().SetEnabled(false);
}

void Collsions::finishSoundOff() {
    for (const auto& source : vehicleAudios) source->SetEnabled(false);
}

// A tap adds 0.165 and each frame with a positive meter takes 0.0175, so one tap lasts about nine
// frames. Taps at 1 or more still sound but add nothing. The value itself may leave the range from
// 0 to 1: a tap at 0.99 gives 1.155 and ends the frame at 1.1375, which is why the haptic and the
// bar are given a clamped copy.
void Collsions::OnFrame() {
    if (!StartTapRoutine) return;
    UIManager& hub = UIManager::Instance();
    float& meter = hub.timerInitvalue;
    if (Input::PointerPressed()) {
        Hear(&SoundManager::TapBoostSFX);
        if (meter < 1) {
            meter += kMeterPerTap;
            Vorlan::HapticController::PlayTapHaptic(Clamp01(meter));
        }
    }
    if (meter > 0) meter -= kMeterLossPerFrame;
    hub.Timer->fillAmount = Clamp01(meter);
}

void Collsions::HitBlast(Collider& /*rampEnd*/) {
    // GameEnd is also set by Fail(), so a racer that has fallen does not jump. Once set here, it
    // keeps HitGameOver() from ending the race again.
    if (std::exchange(GameEnd, true)) return;
    Shadow->Hide();
    p->SetEnabled(false);
    p->SetUnderPhysics(false);
    if (!player->IsHuman()) return Jump(kZero, 5, 1.6f);

    UIManager& hub = UIManager::Instance();
    for (const auto& part : {hub.ProgressBar, hub.TapFast, hub.fillbarTimer}) part->Hide();
    hub.IncreasePoints(kJumpPoints);
    StartTapRoutine = false;
    Feel(Haptic::Success);

    const JumpRating& rating = RateJump(hub.timerInitvalue);
    hub.txtEndJumpStatus->SetText(rating.word);
    hub.txtEndJumpStatus->gradientOn = rating.keepsGradient;
    Tweens::ShakeScale(hub.txtEndJumpStatus->Self(), kOne, 0.25f);
    SoundManager::SharedManager()->PlaySFXDelayed((*SoundManager::SharedManager()).*rating.clip);
    jumpBonus = rating.tiles;
    // The bonus counts as tiles already passed: with a bonus of 3, the first tile touched is
    // number 4 for the colour, the keys and the reward.
    TileCount += rating.tiles;
    endJumpHeight = rating.endJumpHeight;
    endJumpTime = rating.endJumpTime;
    endDistanceX = rating.curvedDistance.x;
    endDistanceZ = rating.curvedDistance.y;
    endDistanceStrX = rating.straightDistance.x;
    endDistanceStrZ = rating.straightDistance.y;
    Start(EndSlowMo());

    const bool straight = p->m_FollowerType == FollowerType::Straight;
    // The x distance is negated, so a positive rating value lands the racer on the negative x side
    // of EndSceneStartPos.
    const Vec3 past = straight ? Vec3(-endDistanceStrX, 0, endDistanceStrZ) : Vec3(-endDistanceX, 0, endDistanceZ);
    Jump(past, endJumpHeight, endJumpTime);
}

void Collsions::Jump(Vec3 offset, float height, float seconds) {
    const Object& level = *GM::Instance().currentLvlPrefab;
    EndSceneStartPos = level.Require("EndSceneStartPos");
    EndSceneEndPos = level.Require("FinalPoint");

    Object& model = Self().Child(kModelChild);
    model.Require<MySDK::SimpleRotator>().SetEnabled(true);
    Tweens::Rotate(p->Self(), {0, p->m_FollowerType == FollowerType::Straight ? 0 : kCurvedTileHeading, 0}, 0.4f);
    Tweens::Jump(p->Self(), EndSceneStartPos->Position() + offset, height, 1, seconds).Ease(ease).OnComplete(this, [&] {
        model.Require<MySDK::SimpleRotator>().SetEnabled(false);
        Tweens::RotateLocal(model, {0, 90, 0}, 0.1f);
        // Only now may OnLateFrame() move the racer, because until the landing the jump tween
        // still sets its position.
        FinishlineReached = true;
    });
}

Routine Collsions::EndSlowMo() {
    co_await Seconds(1);
    UIManager::Instance().txtEndJumpStatus->Self().Show();
    Time::SetSlowMotion(0.2f);
    co_await Seconds(0.25f);
    Time::SetSlowMotion(1);
    UIManager::Instance().txtEndJumpStatus->Self().Hide();
}

void Collsions::OnLateFrame() {
    // By the frame and not the physics step, or the camera that the racer carries would judder.
    if (FinishlineReached && !Reached) p->Self().Translate(kForward * (EndSpeed * Time::Delta()));
}

void Collsions::HitTile(Collider& tile) {
    GM& gm = GM::Instance();
    // Parts that the lower rungs bring back must show at once and not fly in.
    assembling = false;
    Object& pivot = *tile.Self().Parent();
    Tweens::Sequence(pivot)
        .Append(Tweens::RotateLocal(pivot, {-78, 0, 0}, 0.2f))
        .Append(Tweens::RotateLocal(pivot, {-90, 0, 0}, 0.2f));
    LoseStage();
    // A loss that goes past zero would miss the test for 0 at the end, and the tiles would not
    // finish there.
    player->Collectable = std::max(player->Collectable, 0);
    LastPartwiseDestroy();
    UpgradeSystem();

    ++TileCount;
    if (const auto color = TileColor(TileCount)) pivot.GetInChildren<MeshRenderer>()->OwnMaterial().color = *color;
    if (TileCount == 1 && gm.cameraSet == 1) Tweens::RotateLocal(gm._camera, {22.5f, -10, 0}, 0.2f);

    if (player->IsHuman()) {
        Feel(Haptic::Soft);
        a += 0.1f;
        audioData->pitch = 1 + a;
        audioData->Play();
        multiply = UIManager::Instance().RewardValue * TileCount;
        if (TileCount == 1) Tweens::Move(gm._camera, CamerFinalRot->Position(), 0.4f);
        // Tile 15 collects key 0 and tile 25 key 1: the place in kKeyTiles is the key's number.
        if (const auto* key = std::ranges::find(kKeyTiles, TileCount); key != kKeyTiles.end()) {
            Jandor::Scripts::CollectableKeyManager::Instance->CollectKey(static_cast<int>(key - kKeyTiles.begin()));
        }
    }
    if (player->Collectable == 0) EndTiles();
}

void Collsions::EndTiles() {
    // Stops OnLateFrame(), and the collider goes off with it so that no further tile is hit.
    Reached = true;
    Self().Require<Collider>().SetEnabled(false);
    for (const auto& whole : {player->Bike, player->Cycle, player->car, player->Car2}) whole->Hide();
    for (const auto* parts : {&player->CarParts, &player->SuperCarParts, &player->Car2Parts}) {
        for (const auto& part : *parts) part->Hide();
    }
    for (const auto& flyer : player->FlyingPlayer) flyer->Hide();
    player->WrapSpeedFx->Hide();
    GM::Instance().Float ? player->FloatingPlayer->Hide() : player->PlayerChar->Child(kFigureChild).Hide();
    dance->Show();
    Tweens::RotateLocal(player->PlayerChar, {0, -180, 0}, 0.1f);
    if (!player->IsHuman()) return;

    GM::Instance()._camera->Child(kConfettiChild).Show();
    Hear(&SoundManager::FinalDanceSFX);
    Start(EnableEndScreen());
}

Routine Collsions::EnableEndScreen() {
    co_await Seconds(3);
    GM& gm = GM::Instance();
    const bool tournament = gm.gameMode == GameMode::Event;
    gm.LevelCompleteUI_Event->Require<EndEventUi>().UiType = eUiType::End;
    (tournament ? gm.LevelCompleteUI_Event : gm.LevelCompleteUI)->Show();
    UIManager::Instance().ShowLevelReward(false);
    // Read now: a quick player moves the level on before the reports go out.
    const int level = LevelProgress::Index() + 1;
    const int plays = LevelProgress::Plays();

    co_await Seconds(0.5f);
    Vorlan::RateGame::Instance().RateGameAtLevel(level);
    Vorlan::AppMetricaManager::Instance().LogEvent_LevelFinish(level, plays, true);
    SendBattleCompleteEvents(tournament);
}

void Collsions::Fail() {
    // Keeps NewMethod() from calling Fail() again while the count stays below -1, and makes
    // HitBlast() and HitGameOver() ignore this racer.
    GameEnd = true;
    player->PlayerCharAnim->speed = 1;
    player->PlayerCharAnim->Play("fall");
    if (!player->IsHuman()) {
        p->BotSpeed = 0;
        return;
    }
    Hear(&SoundManager::fail);
    finishSoundOff();
    GM::Instance().ActivateLevelEndUi();
    GM::Instance().GameOver();
}

void Collsions::HitGameOver(Collider& /*pit*/) {
    // A racer that has failed or already jumped has its ending, so the pit must not bring up the
    // end screen for it as well.
    if (!player->IsHuman() || GameEnd) return;
    finishSoundOff();
    GM::Instance().ActivateLevelEndUi();
    GM::Instance().GameOver();
    p->SetEnabled(false);
}
