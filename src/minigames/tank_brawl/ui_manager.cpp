/*
 * Runs the brawl's panels, buttons, key count and countdown. StartGame, which the player's first
 * press calls, swaps the menu for the play view and starts the match; from then on the physics
 * step takes time off timeRemaining and reports the win when it runs out. ShowGameOver closes the
 * play view and shows the panel of the result.
 */
#include "minigames/tank_brawl/ui_manager.h"

#include "hub/chest_board/pg_board.h"
#include "minigames/tank_brawl/game_manager.h"
#include "minigames/tank_brawl/sound_manager_shooter.h"

namespace IdleShooter {
namespace {

constexpr int kLeaveScene = 0;  ///< Loading, which hands on to the hub.
constexpr int kBrawlScene = 4;  ///< This scene again, with the next arena.
constexpr float kRedBelow = 11;
constexpr float kGrowBelow = 6;
constexpr float kGrowth = 25;
constexpr float kKeyFlySeconds = 1;

}  // namespace

void UIManagerIdle::Bind(Binder& settings) {
    settings.Link("canvas", canvas);
    settings.Link("mainMenu", mainMenu);
    settings.Link("gameplay", gameplay);
    settings.Link("gameOverPanel", gameOverPanel);
    settings.Link("panelWin", panelWin);
    settings.Link("panelLose", panelLose);
    settings.Link("timerText", timerText);
    settings.OptionalLink("finalScoreText", finalScoreText);
    settings.OptionalLink("finalBestText", finalBestText);
    settings.Value("timeRemaining", timeRemaining);
    settings.Link("timeUpText", timeUpText);
    settings.Link("btnCross", btnCross);
    settings.Link("btnContinue", btnContinue);
    settings.Link("btnPgBoard", btnPgBoard);
    settings.Link("KillCountObj", KillCountObj);
    settings.Link("txtKillCount", txtKillCount);
    settings.Link("zombieCountImg", zombieCountImg);
    settings.Link("keyFlyEndPosTr", keyFlyEndPosTr);
    settings.Link("txtKeyCount", txtKeyCount);
}

void UIManagerIdle::OnFirstFrame() {
    // Has to be read before ShowSeconds below, which may already enlarge the text.
    defFontSize = timerText->size;
    btnCross->onClick.Subscribe(this, [] { Scenes::Load(kLeaveScene); });
    btnContinue->onClick.Subscribe(this, [] { Scenes::Load(kBrawlScene); });
    btnPgBoard->onClick.Subscribe(this, &UIManagerIdle::OpenPgBoard);
    UpdateKeyCount();
    ShowSeconds();
}

void UIManagerIdle::StartGame() {
    timerText->Self().Show();
    timerText->Self().Parent()->Show();
    KillCountObj->Show();
    mainMenu->Hide();
    gameplay->Show();
    if (GameManagerIdle::Instance) GameManagerIdle::Instance->Play();
}

void UIManagerIdle::OnPhysicsStep() {
    // A wrecked tank has already lost: the clock stops with it, so that the time cannot run out over its wreck.
    const GameManagerIdle* match = GameManagerIdle::Instance.Get();
    // The step that crosses zero goes on to report the win; the steps after it stop here while the
    // clock is at zero or below.
    if (!match || !match->Running() || match->PlayerDestroyed() || timeRemaining <= 0) return;
    timeRemaining -= Time::FixedStep();
    ShowSeconds();
    if (timeRemaining > 0) return;
    GameManagerIdle::Instance->win();
    timerText->Self().Hide();
    timeUpText->Show();
}

void UIManagerIdle::ShowSeconds() {
    // The cast cuts the fraction, so 10.9 shows as 10. The limits fit this: the text turns red as
    // the display goes from 11 to 10 and grows as it goes from 6 to 5.
    timerText->SetText(static_cast<int>(std::max(timeRemaining, 0.0f)));
    if (timeRemaining <= kRedBelow) timerText->color = Palette("redLight");
    // Added to the saved size, not to the present one, so repeated calls do not make the text grow
    // further.
    if (timeRemaining <= kGrowBelow) timerText->size = defFontSize + kGrowth;
}

void UIManagerIdle::CollectKey() {
    // The key is the player's from the moment it is won; the flight only shows it arriving.
    PGBoard::addUnlockedKeysAmount(1);
    Object& icon = PgBoardLoader::Instance().GetKeyIcon(*canvas);
    // The capture refers to the icon object, not to this function's local name for it, so it still
    // holds when the flight ends.
    Tweens::Move(icon, keyFlyEndPosTr->Position(), kKeyFlySeconds).OnComplete(this, [this, &icon] {
        SoundManagerShooter::Play(&SoundManagerShooter::collectKeySFX);
        // The count is read from the board, which has each key already. With two icons in flight,
        // the first to land shows both keys.
        UpdateKeyCount();
        icon.Destroy();
    });
}

void UIManagerIdle::OpenPgBoard() {
    SoundManagerShooter::Play(&SoundManagerShooter::playSFX);
    PgBoardLoader::Instance().GetPgBoard(*canvas);
}

void UIManagerIdle::UpdateKeyCount() const {
    txtKeyCount->SetText(PGBoard::getUnlockedKeysAmount());
}

void UIManagerIdle::ShowGameOver(bool won) {
    panelWin->SetActive(won);
    panelLose->SetActive(!won);
    // Play takes a pointer to a member and looks the clip up on the manager itself, so this line
    // also works when there is no manager.
    SoundManagerShooter::Play(won ? &SoundManagerShooter::winSFX : &SoundManagerShooter::loseSFX);
    gameOverPanel->Show();
    gameplay->Hide();
}

}  // namespace IdleShooter
