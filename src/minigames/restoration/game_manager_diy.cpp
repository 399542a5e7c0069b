/*
 * Plays a restoration level as two phases in a row: foam then water for WASH, dent then paint for
 * DENT. The first frame spawns the level and sets up its first tool; after that CheckProgress
 * compares the bar of the tool in hand with kPhases and calls the phase's ending, the same one
 * that EndPhase calls for Done. Endings queue what follows with After: the second tool, then
 * GameOver, then levelComplete. The tool in `pc->choice` and the flags foamActive, dentActive and
 * gameEnd together decide which phase may end, so they have to change along with the steps they
 * guard.
 */
#include "minigames/restoration/game_manager_diy.h"

#include <array>

#include "engine/paint/change_counter.h"
#include "engine/paint/decal_painter.h"
#include "engine/paint/paint_fill.h"
#include "engine/paint/paintable_texture.h"
#include "engine/render/camera.h"
#include "engine/storage/preferences.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "minigames/restoration/paint_controller.h"
#include "minigames/restoration/sound_manager_diy_restore.h"
#include "minigames/restoration/ui_manager_diy.h"
#include "telemetry/data_sender.h"

namespace DIYCar {
namespace {

using choices = PaintController::choices;
using Kind = levelDetailsDIY::TypeModification;

constexpr float kCameraSeconds = 2;
constexpr float kFinishPitch = 32;
constexpr float kFinishFieldOfView = 45;
constexpr float kTurnSeconds = 5;
constexpr int kReportedLevels = 5;

constexpr float kFull = 1;  ///< Where a bar ends its phase.

/// How the bars watch a phase. A row's place is the Done type that ends it.
struct Phase {
    choices tool;
    bool secondBar;                 ///< Which bar measures it.
    bool GameManagerDIY::*running;  ///< A first phase's own flag; a second phase runs until `gameEnd`.
    float offersDone;               ///< Where its bar offers Done.
    void (GameManagerDIY::*complete)();
};

// Foam offers Done from 0.9 and the other tools from 0.95: a bar at 0.92 brings up the button for
// foam but not yet for dent, and a bar at 1 ends either without it.
constexpr std::array<Phase, 4> kPhases{{
    {choices::FOAM, false, &GameManagerDIY::foamActive, 0.9f, &GameManagerDIY::FoamingComplete},
    {choices::WATER, true, nullptr, 0.95f, &GameManagerDIY::washingComplete},
    {choices::DENT, false, &GameManagerDIY::dentActive, 0.95f, &GameManagerDIY::dentingComplete},
    {choices::PAINT, true, nullptr, 0.95f, &GameManagerDIY::paintingComplete},
}};

void HideDone() {
    if (UiManagerDIY* ui = UiManagerDIY::Instance.Get()) ui->DoneButton->Self().Hide();
}

// The links are optional when a level is read, as a Modify level plays without counters. A WASH or
// DENT level that lacks one is stopped here, at the first use.
ChangeCounter& CounterOf(const Ref<Object>& carrier) {
    if (!carrier) throw ContentError("a restoration level needs counterCarObj and counterCarObj2");
    return carrier->Require<ChangeCounter>();
}

Object& BarOf(const Ref<Image>& bar) {
    return *bar->Self().Parent();
}

}  // namespace

void GameManagerDIY::Bind(Binder& settings) {
    settings.Required("LevelPrefabsDIY", LevelPrefabsDIY);
    if (LevelPrefabsDIY.empty()) settings.Take("LevelPrefabsDIY").Fail("needs at least one level");
    settings.Link("pc", pc);
    settings.Link("fillImage", fillImage);
    settings.Link("fillImage2", fillImage2);
    settings.Link("TempCamMain", TempCamMain);
    settings.Link("tutorial1", tutorial1);
    settings.Link("tutorial2", tutorial2);
    settings.OptionalLink("levelParent", levelParent);
}

void GameManagerDIY::OnFirstFrame() {
    LoadLvlPrefab();
    SetLevelDetails(*currentLvlPrefabDIY);
    Data_Sender::SendBattleStartData("restore_start_1");
}

void GameManagerDIY::LoadLvlPrefab() {
    // A count, as the other games read theirs: a damaged negative value is a fresh start, and moving on cannot
    // overflow.
    levelNoDIY = Preferences::GetCount(kLevelKey);
    const int count = static_cast<int>(LevelPrefabsDIY.size());
    // Past the last level every start picks one at random.
    const int index = levelNoDIY < count ? levelNoDIY : Random::Range(0, count);
    currentLvlPrefabDIY = Spawn(LevelPrefabsDIY[index], levelParent.Get());
    // Has to be set before SetLevelDetails, which on a WASH level starts the foam at once and so
    // asks tutorialOn for the first hint.
    tutorialActive = levelNoDIY <= 0;
}

void GameManagerDIY::SetLevelDetails(Object& level) {
    currentLvlPrefabDIY = level;
    const levelDetailsDIY& record = Record();
    fakeCar = record.fakeCar;
    realCar = record.realCar;
    fakeCar->Hide();
    setPaintType();
    setfillTarget();
    setRatioBoosters();
    setCamera();
}

levelDetailsDIY& GameManagerDIY::Record() const {
    return currentLvlPrefabDIY->Require<levelDetailsDIY>();
}

PaintFill& GameManagerDIY::Fill(const Ref<Image>& bar) const {
    return bar->Self().Require<PaintFill>();
}

void GameManagerDIY::setPaintType() {
    switch (Record().type) {
        case Kind::WASH:
            activateFoam();
            break;
        case Kind::DENT:
            // The denter waits 2 seconds, as long as the camera takes to reach the level's pose
            // when setCamera sends it there.
            After(2, &GameManagerDIY::activateDent);
            break;
        case Kind::Modify:
            LogError(currentLvlPrefabDIY->Describe() + ": a restoration level of the kind Modify has no tools to play");
            break;
    }
}

void GameManagerDIY::setfillTarget() {
    const levelDetailsDIY& record = Record();
    BarOf(fillImage2).Hide();
    if (record.type == Kind::Modify) {
        BarOf(fillImage).Hide();
        return;
    }
    Fill(fillImage).AddCounter(CounterOf(record.counterCarObj));
    CounterOf(record.counterCarObj2).SetEnabled(false);
}

void GameManagerDIY::setRatioBoosters() {
    Fill(fillImage).ratioBooster = Record().ratioBooster1;
    Fill(fillImage2).ratioBooster = Record().ratioBooster2;
}

void GameManagerDIY::setCamera() {
    const levelDetailsDIY& record = Record();
    if (record.type == Kind::DENT && record.newCamPos) moveCamToNewPos(*record.newCamPos);
}

void GameManagerDIY::ShowTool(Object& tool, Object& icon, Object& effect) const {
    tool.Show();
    icon.Show();
    effect.Show();
}

void GameManagerDIY::activateFoam() {
    tutorialOn(0);
    ShowTool(*pc->foamer, *pc->foamIcon, *pc->foamParticle);
    pc->choice = choices::FOAM;
    pc->foamactive = true;
}

void GameManagerDIY::activateDent() {
    tutorialOn(0);
    ShowTool(*pc->denter, *pc->dentIcon, *pc->dentParticle);
    pc->choice = choices::DENT;
    pc->dentActive = true;
}

void GameManagerDIY::activateWash() {
    tutorialOn(1);
    const levelDetailsDIY& record = Record();
    if (record.starParticle) record.starParticle->Hide();
    pc->waterIcon->Show();
    pc->waterParticle->Show();
    pc->choice = choices::WATER;
    pc->washer->Show();
    auto& paintable = record.counterCarObj2->Require<PaintableTexture>();
    // The washer paints with the look named by `orginaltex`, so washing brings out the clean car
    // instead of merely removing the foam.
    pc->washer->Require<DecalPainter>().setCustomTexture(paintable.Look(record.orginaltex));
}

void GameManagerDIY::activatePaint() {
    tutorialOn(1);
    const levelDetailsDIY& record = Record();
    if (record.starParticle) record.starParticle->Hide();
    pc->setSprayColor(record.sprayColor);
    pc->paintIcon->Show();
    pc->smokeParticle->Show();
    pc->choice = choices::PAINT;
    pc->painter->Show();
    auto& paintable = record.counterCarObj2->Require<PaintableTexture>();
    pc->painter->Require<DecalPainter>().setCustomTexture(paintable.Look(record.orginaltex));
}

void GameManagerDIY::OnFrame() {
    tutorialCheck();
    CheckProgress();
}

float GameManagerDIY::FirstBar() const {
    const PaintFill& fill = Fill(fillImage);
    return fill.FillFor(fill.Ratio());
}

float GameManagerDIY::SecondBar() const {
    const PaintFill& fill = Fill(fillImage2);
    return fill.FillFor(fill.Ratio());
}

void GameManagerDIY::CheckProgress() {
    if (!currentLvlPrefabDIY || Record().type == Kind::Modify) return;
    const choices choice = pc->choice;
    for (std::size_t type = 0; type < kPhases.size(); ++type) {
        const Phase& phase = kPhases[type];
        const bool running = phase.running ? this->*phase.running : !gameEnd;
        // Both tests are needed. After the foam ends, `pc->choice` stays FOAM for another second
        // until activateWash, and only the lowered foamActive keeps a full bar from ending the
        // phase again in every frame between.
        if (choice != phase.tool || !running) continue;
        const float bar = phase.secondBar ? SecondBar() : FirstBar();
        if (bar >= kFull) {
            (this->*phase.complete)();
        } else if (bar >= phase.offersDone) {
            OfferDone(static_cast<int>(type));
        }
    }
}

void GameManagerDIY::EndPhase(int type) {
    // A type outside the table is ignored, and one that does not fit the moment does no harm: type
    // 1 during the foam reaches washingComplete, which returns because the tool is not WATER.
    if (type >= 0 && type < std::ssize(kPhases)) (this->*kPhases[static_cast<std::size_t>(type)].complete)();
}

void GameManagerDIY::OfferDone(int type) const {
    UiManagerDIY* ui = UiManagerDIY::Instance.Get();
    if (!ui) return;
    ui->Type = type;
    ui->DoneButton->Self().Show();
}

void GameManagerDIY::FoamingComplete() {
    // Done and a full bar may both ask in one frame: the phase ends once.
    if (!foamActive || pc->choice != choices::FOAM || Record().type != Kind::WASH) return;
    foamActive = false;
    pc->foamactive = false;
    EndFirstPhase(*pc->foamer, *pc->foamIcon, *pc->foamParticle);
    pc->activateMeshFoams();
    After(1, &GameManagerDIY::activateWash);
}

// Both dentActive and foamActive start true whatever the level's kind, so the flag alone does not
// prove that denting is under way. The tool in hand and the kind have to agree with it.
void GameManagerDIY::dentingComplete() {
    if (!dentActive || pc->choice != choices::DENT || Record().type != Kind::DENT) return;
    dentActive = false;
    pc->dentActive = false;
    SoundManagerDiyRestore::PlayGlitter();
    EndFirstPhase(*pc->denter, *pc->dentIcon, *pc->dentParticle);
    if (Record().starParticle) Record().starParticle->Show();
    After(2, &GameManagerDIY::activatePaint);
}

void GameManagerDIY::EndFirstPhase(Object& tool, Object& icon, Object& effect) {
    HideDone();
    paintIconCentre();
    SoundManagerDiyRestore::StopToolSound();
    tool.Hide();
    icon.Hide();
    effect.Hide();
    BarOf(fillImage).Hide();
    lvldetails = Record();
    StartSecondCounter();
}

// The order matters: the first counter stops, then the second gets its mask and reference, and
// only then is it enabled and tied to its bar. setfillTarget has kept it disabled until now, so no
// change from the first phase counts towards the second.
void GameManagerDIY::StartSecondCounter() {
    CounterOf(lvldetails->counterCarObj).SetEnabled(false);
    Object& carrier = *lvldetails->counterCarObj2;
    auto& paintable = carrier.Require<PaintableTexture>();
    paintable.StoreState();
    Picture copy = paintable.ReadableCopy();
    ChangeCounter& counter = CounterOf(lvldetails->counterCarObj2);
    // The second phase counts change against the car as the first one left it.
    counter.SetMask(copy);
    // The picture is moved away here, so SetMask has to use it first.
    counter.SetReference(std::move(copy));
    counter.SetEnabled(true);
    Fill(fillImage2).AddCounter(counter);
    BarOf(fillImage2).Show();
}

void GameManagerDIY::washingComplete() {
    if (gameEnd || pc->choice != choices::WATER) return;
    EndSecondPhase();
    if (Ref<Object> foam = pc->foamParent) foam->Destroy();
    pc->washer->Hide();
    pc->waterIcon->Hide();
    pc->waterParticle->Hide();
}

void GameManagerDIY::paintingComplete() {
    if (gameEnd || pc->choice != choices::PAINT) return;
    EndSecondPhase();
    pc->painter->Hide();
    pc->paintIcon->Hide();
    pc->smokeParticle->Hide();
}

void GameManagerDIY::EndSecondPhase() {
    HideDone();
    SoundManagerDiyRestore::StopToolSound();
    SoundManagerDiyRestore::PlayGlitter();
    if (Record().starParticle) Record().starParticle->Show();
    // Raised before the 2 second wait for GameOver: CheckProgress stops watching the second phase,
    // and washingComplete and paintingComplete return early if Done asks again.
    gameEnd = true;
    pc->choice = choices::None;
    pc->touched = false;
    pc->paintIconObj->SetLocalPosition(kZero);
    pc->particleObj->Hide();
    BarOf(fillImage2).Hide();
    realCar->Hide();
    fakeCar->Show();
    After(2, &GameManagerDIY::GameOver);
}

void GameManagerDIY::GameOver() {
    const Vec3 euler = TempCamMain->Euler();
    // The pitch is written to the pose before the move, because moveCamToNewPos reads the pose's
    // angles when it starts its tween.
    TempCamMain->SetEuler(Vec3(kFinishPitch, euler.y, euler.z));
    moveCamToOldPos(*TempCamMain);
    if (const Ref<Camera> camera = Camera::Main()) {
        Tweens::Value(camera, camera->lens.fieldOfView, kFinishFieldOfView, kCameraSeconds);
    }
    endcinematic();
    LogInfo("END");
    // The turn started above takes 5 seconds, so the win panel opens while the car is still
    // turning.
    After(2, &GameManagerDIY::levelComplete);
}

void GameManagerDIY::levelComplete() {
    // The count goes on past the last level. With three levels, finishing number 2 stores 3, and
    // from then on LoadLvlPrefab draws at random.
    Preferences::SetInt(kLevelKey, levelNoDIY + 1);
    if (UiManagerDIY* ui = UiManagerDIY::Instance.Get()) ui->OpenWinPanel();
    Data_Sender::SendBattleCompleteData(levelNoDIY + 1, "restore_complete", kReportedLevels);
}

void GameManagerDIY::tutorialOn(int step) {
    if (!tutorialActive) return;
    if (step == 0) {
        tutorial1->Show();
        return;
    }
    pc->touchBreak = true;
    // Without this, a touch left over from the first phase would let tutorialCheck hide the second
    // hint on the next frame.
    pc->touched = false;
    tutorial1->Hide();
    tutorial2->Show();
    After(1, &GameManagerDIY::toouchbreakEnd);
}

void GameManagerDIY::tutorialOff(int step) {
    if (step == 0) {
        tutorial1->Hide();
        return;
    }
    tutorial2->Hide();
    tutorialActive = false;
}

// Both flags start true and only the one for the level's kind falls. In the first phase a touch
// therefore meets just the first condition and hides hint one. Once foam or dent has ended, one
// flag is down, the second condition holds too, and the next touch hides hint two and ends the
// tutorial.
void GameManagerDIY::tutorialCheck() {
    if (!tutorialActive || !pc->touched) return;
    if (dentActive || foamActive) tutorialOff(0);
    if (!dentActive || !foamActive) tutorialOff(1);
}

void GameManagerDIY::paintIconCentre() {
    pc->touchBreak = true;
    pc->touched = false;
    pc->paintIconObj->SetLocalPosition(kZero);
    After(1, &GameManagerDIY::toouchbreakEnd);
}

void GameManagerDIY::toouchbreakEnd() {
    pc->touchBreak = false;
}

void GameManagerDIY::moveCamToNewPos(Object& pose) {
    const Ref<Camera> camera = Camera::Main();
    if (!camera) return;
    Tweens::Move(camera->Self(), pose.Position(), kCameraSeconds);
    Tweens::Rotate(camera->Self(), pose.Euler(), kCameraSeconds);
    // The field of view follows only if the pose carries a camera of its own; otherwise the
    // present one stays.
    if (const auto* lens = pose.Get<Camera>()) {
        Tweens::Value(camera, camera->lens.fieldOfView, lens->lens.fieldOfView, kCameraSeconds);
    }
}

void GameManagerDIY::moveCamToOldPos(Object& pose) {
    moveCamToNewPos(pose);
}

void GameManagerDIY::endcinematic() {
    // As headings 0 and 360 are the same, a turn by the shortest way would not move the car;
    // Beyond360 makes it go all the way round.
    Tweens::Rotate(fakeCar, Vec3(0, 360, 0), kTurnSeconds, RotateMode::Beyond360);
}

}  // namespace DIYCar
