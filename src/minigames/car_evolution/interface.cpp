/*
 * Turns the events of the game manager, gates, pickups and drag race into panels, tweens and
 * sounds. Components subscribe when created or on their first frame, and the handlers do the rest.
 * After a win a panel appears with a delay, and leaving or being paid moves the shown level number
 * on and raises OnNextLevelLoad; after a loss the screen fades and the scene reloads. Looping
 * tweens have no end of their own, so their owners kill them when destroyed or disabled.
 */
#include "minigames/car_evolution/interface.h"

#include "engine/render/camera.h"
#include "engine/storage/preferences.h"
#include "minigames/car_evolution/drag_race.h"
#include "minigames/car_evolution/game_manager.h"
#include "minigames/car_evolution/path_following.h"
#include "minigames/car_evolution/track.h"
#include "race/gm.h"
#include "race/level_progress.h"

namespace Game::UI {
namespace {

using Managers::GameManager;

}  // namespace

// Each call adds one, with no check for repeats, so it must run once for a won level.
// LevelCompletePanel and LevelCompletePanelNew both call it, and using both for one win would move
// the number by two.
void AdvanceShownLevel() {
    Preferences::SetInt(LevelProgress::kShownIndexKey, Preferences::GetInt(LevelProgress::kShownIndexKey) + 1);
}

void LevelStartPanel::OnCreate() {
    if (auto* button = Self().Get<Button>()) button->onClick.Subscribe(this, &LevelStartPanel::LevelStart);
}

void LevelStartPanel::LevelStart() {
    if (const auto game = GameManager::Instance()) game->LevelStart();
    Self().Hide();
}

void LevelFailPanel::Bind(Binder& settings) {
    settings.Link("_transitionImage", _transitionImage);
    settings.Link("_failTxt", _failTxt);
}

void LevelFailPanel::OnFirstFrame() {
    DisablePanel();
    if (const auto game = GameManager::Instance()) {
        game->OnLevelFail.Subscribe(this, &LevelFailPanel::LevelReloadTransition);
    }
}

// Ends a fade that is still running, so that no tween goes on changing the image after the panel
// is gone.
void LevelFailPanel::OnDestroy() {
    if (_transitionImage) Tweens::KillAll(*_transitionImage);
}

void LevelFailPanel::EnablePanel() {
    _failTxt->Show();
    _transitionImage->Self().Show();
}

void LevelFailPanel::DisablePanel() {
    _failTxt->Hide();
    _transitionImage->Self().Hide();
}

// The alpha starts from 0 so that the fade covers the full way to opaque in kFadeSeconds. The
// reload hangs on the tween's completion: if the tween is killed first, this panel does not reload
// the scene.
void LevelFailPanel::LevelReloadTransition() {
    EnablePanel();
    _transitionImage->color.a = 0;
    Tweens::Fade(_transitionImage, 1, kFadeSeconds)
        .Ease(Ease::Linear)
        .OnComplete(this, &LevelFailPanel::TransitionComplete);
}

void LevelCompletePanel::Bind(Binder& settings) {
    settings.Link("_uiPanel", _uiPanel);
}

void LevelCompletePanel::OnFirstFrame() {
    if (const auto game = GameManager::Instance()) {
        game->OnLevelComplete.Subscribe(this, [this] { After(2, &LevelCompletePanel::EnableUIGroup); });
    }
}

// The order matters: the loader that listens for OnNextLevelLoad lives in this scene, so the next
// level has to be stored before ContinueAfterMiniGame leaves it.
void LevelCompletePanel::LoadNextScene() {
    AdvanceShownLevel();
    if (const auto game = GameManager::Instance()) game->NextLevelLoad();
    ContinueAfterMiniGame();
}

// The events belong to the gate classes and not to single gates, so one subscription covers every
// gate of the level.
void HurtScreen::OnFirstFrame() {
    CarEvolution::BadGates::OnBadPartsGateEntry.Subscribe(this, &HurtScreen::EnableHurtScreen);
    CarEvolution::GoodGates::OnGoodPartsGateEntry.Subscribe(this, &HurtScreen::DisableHurtScreen);
}

void HurtScreen::OnDestroy() {
    if (_hurtImage) Tweens::KillAll(*_hurtImage);
}

void HurtScreen::EnableHurtScreen() {
    _hurtImage->Self().Show();
    FlashHurtScreen(0.5f);
}

// The duration is one way only: 0.5 gives a pulse of one second, up and back. The loop is endless;
// a good gate hides the image, and OnDestroy kills the tween.
void HurtScreen::FlashHurtScreen(float duration) {
    Tweens::Fade(_hurtImage, 1, duration).Ease(Ease::Linear).Loops(-1, LoopType::Yoyo);
}

void HintHand::Bind(Binder& settings) {
    settings.Value("_targetPositionOnX", _targetPositionOnX);
    settings.Value("_moveDuration", _moveDuration);
}

void HintHand::OnCreate() {
    // The target is a local x position, not a distance from the start. The tween is kept in the
    // field so that OnDisable can end the endless loop.
    tween = Tweens::MoveLocalX(Self(), _targetPositionOnX, _moveDuration).Ease(Ease::Linear).Loops(-1, LoopType::Yoyo);
}

void HintText::Bind(Binder& settings) {
    settings.Value("_targetScaleFactor", _targetScaleFactor);
    settings.Value("_scaleDuration", _scaleDuration);
}

void HintText::OnCreate() {
    // The target is relative to the object's own scale: a scale of 2 with a factor of 1.2 grows to
    // 2.4 and back, one second a breath at the default duration.
    tween = Tweens::Scale(Self(), Self().LocalScale() * _targetScaleFactor, _scaleDuration)
                .Ease(Ease::Linear)
                .Loops(-1, LoopType::Yoyo);
}

}  // namespace Game::UI

namespace Game {

FeedbackSO FeedbackSO::Load(std::string_view name) {
    const Data data = LoadData(std::string("car_evolution/feedback/") + std::string(name));
    FeedbackSO feedback;
    feedback._feedbackList = data.Get<std::vector<std::string>>("_feedbackList");
    feedback._feedbackColor = data.Get("_feedbackColor", feedback._feedbackColor);
    // An empty list is refused here, so that GetRandomFeedback has a phrase to pick from.
    if (feedback._feedbackList.empty())
        throw std::runtime_error("car_evolution/feedback/" + std::string(name) + ": no phrase");
    return feedback;
}

std::string FeedbackSO::GetRandomFeedback() const {
    return Random::Pick(_feedbackList);
}

void PopupEffect::Bind(Binder& settings) {
    settings.Value("_popupDuration", _popupDuration);
    settings.Link("_feedbackPopup", _feedbackPopup);
    // These names hold unless the settings give others, so they must be read before the two sets
    // are loaded. A set without phrases then fails at binding and not at the first gate.
    std::string positive = "positive";
    std::string negative = "negative";
    settings.Value("_positiveFeedbackSo", positive);
    settings.Value("_negativeFeedbackSo", negative);
    _positiveFeedbackSo = FeedbackSO::Load(positive);
    _negativeFeedbackSo = FeedbackSO::Load(negative);
    settings.OptionalLink("_pricePopup", _pricePopup);
    settings.Value("_yMoveAmount", _yMoveAmount);
    settings.Value("_pricePopupInitialPosition", _pricePopupInitialPosition);
}

void PopupEffect::OnFirstFrame() {
    CarEvolution::GoodGates::OnGoodPartsGateEntry.Subscribe(this, [this] { FeedbackEffect(_positiveFeedbackSo); });
    CarEvolution::BadGates::OnBadPartsGateEntry.Subscribe(this, [this] { FeedbackEffect(_negativeFeedbackSo); });
    _feedbackPopup->color.a = 0;
}

void PopupEffect::OnDestroy() {
    if (_feedbackPopup) Tweens::KillAll(*_feedbackPopup);
}

void PopupEffect::FeedbackEffect(const FeedbackSO& so) {
    _feedbackPopup->color = so.GetFeedbackColor();
    // The set's colour brings its own alpha, so it is cleared again to let the fade begin unseen.
    // Two yoyo loops run up and back, one second in all at the default 0.5, and leave the text
    // invisible.
    _feedbackPopup->color.a = 0;
    _feedbackPopup->SetText(so.GetRandomFeedback() + "!");
    Tweens::Fade(_feedbackPopup, 1, _popupDuration).Ease(Ease::Linear).Loops(2, LoopType::Yoyo);
}

// The rise takes twice the duration to match the fade's two loops: at 0.5 the label fades in for
// half a second, fades out for another and climbs for the whole second. The height is reckoned
// from rest and not from the present position, so a popup that starts during another does not
// climb further.
void RisePrice(const Ref<WorldText>& label, float duration, Vec3 rest, float rise) {
    Tweens::Fade(label, 1, duration).Ease(Ease::Linear).Loops(2, LoopType::Yoyo);
    Tweens::Scale(label->Self(), 1, duration);
    Object& moved = label->Self();
    // The callback runs after this function has returned, so it holds the object itself and a copy
    // of rest. Putting the label back readies it for the next popup.
    Tweens::MoveLocalY(moved, rest.y + rise, duration * 2).OnComplete(&moved, [&moved, rest] {
        moved.SetLocalPosition(rest);
    });
}

void PopupEffect::PricePopupEffect(float /*price*/) {
    if (_pricePopup) RisePrice(_pricePopup, _popupDuration, _pricePopupInitialPosition, _yMoveAmount);
}

}  // namespace Game

namespace Game::Audios {

AudioClipsSO AudioClipsSO::Load() {
    const Data data = LoadData("car_evolution/audio_clips");
    AudioClipsSO clips;
    // The keys in the data are spelled like the fields, and each has to name a clip to load.
    const auto read = [&data](const char* name, AudioClipPtr& clip) { clip = LoadClip(data.Get<std::string>(name)); };
    read("GoodGateSound", clips.GoodGateSound);
    read("BadGateSound", clips.BadGateSound);
    read("CashCollectSound", clips.CashCollectSound);
    read("SpeedBoostSound", clips.SpeedBoostSound);
    read("BgDragRace", clips.BgDragRace);
    read("CarSmokyWash", clips.CarSmokyWash);
    read("countdownGo", clips.countdownGo);
    read("dragRaceCarAcceleration", clips.dragRaceCarAcceleration);
    read("finishlineSkid", clips.finishlineSkid);
    read("Victory", clips.Victory);
    return clips;
}

}  // namespace Game::Audios

namespace CarEvolution {

void MusicManager::OnFirstFrame() {
    if (const auto camera = Camera::Main()) cam = &camera->Self();
    // Loaded before the subscriptions, so that no handler can run with empty clips.
    _audioClipRefsSO = Game::Audios::AudioClipsSO::Load();
    GoodGates::OnGoodPartsGateEntry.Subscribe(this, [this] { Play(_audioClipRefsSO.GoodGateSound); });
    BadGates::OnBadPartsGateEntry.Subscribe(this, [this] { Play(_audioClipRefsSO.BadGateSound); });
    Game::NOS::OnNOSCollection.Subscribe(this, [this](float, float, float) { Play(_audioClipRefsSO.SpeedBoostSound); });
    Game::Cash::OnCashCollection.Subscribe(this, [this](float) { Play(_audioClipRefsSO.CashCollectSound); });
    Game::Gates::PaintGate::OnPaintGateEntry.Subscribe(this,
                                                       [this](Color, float) { Play(_audioClipRefsSO.CarSmokyWash); });
    Game::DragRaceTrigger::OnDragRaceStart.Subscribe(this, [this] { Play(_audioClipRefsSO.dragRaceCarAcceleration); });
}

void MusicManager::Play(const AudioClipPtr& clip) const {
    // The camera's position is read at each play because it moves with the run. Without a main
    // camera the sound comes from the origin.
    PlaySound(clip, cam ? cam->Position() : Vec3(0));
}

void MusicManager::PlaySound(const AudioClipPtr& clip, Vec3 position, float volume) const {
    PlayClipAtPoint(clip, position, volume);
}

// The callback runs as soon as the clip has been started, without waiting for its end, and may be
// empty.
void MusicManager::DragRace(const std::function<void()>& callback) const {
    Play(_audioClipRefsSO.dragRaceCarAcceleration);
    if (callback) callback();
}

void MusicManager::DragRaceEnd() const {
    Play(_audioClipRefsSO.finishlineSkid);
}

bool TutrialCarEV::HasTutorialBeenShown() {
    return Preferences::GetInt(TutorialKey) == 1;
}

void TutrialCarEV::MarkTutorialAsShown() {
    Preferences::SetInt(TutorialKey, 1);
}

void TutrialCarEV::OnFirstFrame() {
    // The hint is found by its object's name, so renaming "Tuts" in the scene loses it;
    // ShowTutorial then runs without the text.
    if (Object* tuts = FindObject("Tuts")) _tutorialText = tuts->GetInChildren<Text>();
}

void TutrialCarEV::OnTriggerEnter(Collider& other) {
    if (CarManager::Of(other) && !HasTutorialBeenShown()) Start(ShowTutorial());
}

Routine TutrialCarEV::ShowTutorial() {
    // Marked before the first wait, so that entering the trigger again during the tutorial does
    // not start a second routine.
    MarkTutorialAsShown();
    const Ref<Game::Controllers::RunnerController> runner = FindComponent<Game::Controllers::RunnerController>();
    if (runner) runner->SetTouchSpeed(kTutorialTouchSpeed);
    Time::SetScale(kSlowMotion);
    if (_hand) _hand->Show();
    if (_tutorialText) _tutorialText->Self().Show();
    // Real seconds, since the scale is down to 0.1: 2.5 scaled seconds would last 25.
    co_await RealSeconds(kSeconds);
    // Sets the gain used after a good gate, not the one the runner had before the tutorial.
    if (runner) runner->SetTouchSpeed(Game::Controllers::RunnerController::kTouchGainAfterGoodGate);
    if (_hand) _hand->Hide();
    if (_tutorialText) _tutorialText->Self().Hide();
    Time::SetScale(1);
}

void LevelCompletePanelNew::OnCreate() {
    if (const auto game = Game::Managers::GameManager::Instance()) {
        game->OnLevelComplete.Subscribe(this, [this] { After(kShowDelay, &LevelCompletePanelNew::EnableUIGroup); });
    }
    DisableUIGroup();
}

// Runs at every showing, so the next button is held back each time. After a win it appears about
// four seconds later: kShowDelay for the panel, then kNextDelay.
void LevelCompletePanelNew::OnEnable() {
    MiniGameRewardPanel::OnEnable();
    nextButton->Self().Hide();
    Start(ShowNextLater());
}

Routine LevelCompletePanelNew::ShowNextLater() {
    co_await Seconds(kNextDelay);
    nextButton->Self().Show();
}

int LevelCompletePanelNew::BaseReward() {
    // The stored cash count, which LevelPrefabLoader resets as it creates a level, so the reward
    // covers this level alone.
    return Preferences::GetInt(kCoinCountKey);
}

void LevelCompletePanelNew::OnPaid() {
    // Moves the game on with the coins, so that leaving by any button keeps the won level won.
    Game::UI::AdvanceShownLevel();
    if (const auto game = Game::Managers::GameManager::Instance()) game->NextLevelLoad();
}

}  // namespace CarEvolution
