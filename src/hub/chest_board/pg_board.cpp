/*
 * Sets the board up, closes it, and runs the claim panel and the loader that spawns the board's
 * templates. Creation fits the board to the screen, turns the fog off and announces the opening;
 * enabling it deals the prizes. Both ways out go through `crossCallBack` to `Close`, which undoes
 * the fog and announces the closing. The fog setting belongs to the current environment, not to
 * the board, so it must be put back.
 */
#include "hub/chest_board/pg_board.h"

#include "engine/core/screen.h"
#include "engine/render/environment.h"
#include "frame/sound_manager.h"
#include "hub/market/render_texture_container.h"

namespace {

// The board keeps this much of the screen's height free, for the coin counter above it.
constexpr float kBoardHeight = 1380, kRoomAbove = 360;

constexpr float kClaimGrowFrom = 0.1f;
constexpr float kClaimGrowSeconds = 1;

}  // namespace

void PGBoard::Bind(Binder& settings) {
    settings.Required("btnItems", btnItems);
    settings.Required("imgKeys", imgKeys);
    settings.Required("productPreview", productPreview);
    settings.Link("KeyHolder", KeyHolder);
    settings.Link("adWatchBtn", adWatchBtn);
    settings.Link("unlockDragonBtn", unlockDragonBtn);
    settings.Link("crossBtn", crossBtn);
    settings.Link("btnPlus", btnPlus);
    settings.Link("imgItemsBackBg", imgItemsBackBg);
    settings.Link("chestHolder", chestHolder);
    settings.Link("lblReward", lblReward);
    settings.Link("tapToOpen", tapToOpen);
    settings.Link("txtResCount", txtResCount);
    settings.Link("lblNoAd", lblNoAd);
    settings.Link("CoinImage", CoinImage);
    settings.Link("bestRewardIcon", bestRewardIcon);
    settings.Link("bestRewardRenderTex", bestRewardRenderTex);
    settings.Link("bestRewardAmount", bestRewardAmount);
    settings.Link("panelClaimProduct", panelClaimProduct);
    settings.Link("claimIcon", claimIcon);
    settings.Link("audioSource", audioSource);
    settings.Required("spritePuzzleGameSlot", spritePuzzleGameSlot);
    settings.Required("spriteStarBlast", spriteStarBlast);
    settings.Required("keyActive", keyActive);
    settings.Required("keyDeActive", keyDeActive);
    settings.Value("btnTap", btnTap);
    settings.Value("coinFlySFX", coinFlySFX);
    settings.Value("tapRewardSFX", tapRewardSFX);
    settings.Value("rewardBoxOpenSFX", rewardBoxOpenSFX);
}

void PGBoard::OnCreate() {
    if (!Instance) Instance = this;
    // The board only ever shrinks: a height of 1050 leaves 690 of the 1380 it needs, so the scale
    // is 0.5, while 1920 would give 1.13 and is held at 1.
    const float fit = std::min(1.0f, (Screen::Size().y - kRoomAbove) / kBoardHeight);
    imgItemsBackBg->Parent()->SetLocalScale(Vec3(fit, fit, 1));
    Environment& environment = Environment::Current();
    // Saved before the next line overwrites it, for `Close` to restore.
    fogBefore = environment.fog;
    environment.fog = false;
    adWatchBtn->Require<Button>().onClick.Subscribe(this, &PGBoard::AskForKeys);
    unlockDragonBtn->Require<Button>().onClick.Subscribe(this, &PGBoard::crossCallBack);
    btnPlus->onClick.Subscribe(this, &PGBoard::btnPlusCallBack);
    onOpenClose.Raise(true);
}

void PGBoard::OnDestroy() {
    // The preview is spawned without a parent, so it has to be destroyed by hand. This also covers
    // a board that goes without `Close`.
    if (_renderTextureContainer) _renderTextureContainer->Self().Destroy();
}

void PGBoard::OnEnable() {
    Deal();
}

void PGBoard::crossCallBack() {
    // The click is played by the shared manager, not by the board's own source, as the board is
    // destroyed next. Without a manager the board closes silently.
    if (const Ref<SoundManager> hubSound = SoundManager::SharedManager()) hubSound->PlaySFX(btnTap);
    Close();
}

void PGBoard::Close() {
    // Restored before the event, so listeners already see the scene's own fog.
    Environment::Current().fog = fogBefore;
    onOpenClose.Raise(false);
    if (_renderTextureContainer) _renderTextureContainer->Self().Destroy();
    Self().Destroy();
}

void ButtonReward::Bind(Binder& settings) {
    settings.Link("imgLocked", imgLocked);
    settings.Link("imgUnLocked", imgUnLocked);
    settings.Link("coinImage", coinImage);
    settings.OptionalLink("buckImage", buckImage);
    settings.Link("lblAMount", lblAMount);
    settings.Link("imgAdIcon", imgAdIcon);
}

void PanelClaimProduct::Bind(Binder& settings) {
    settings.Link("btnClaim", btnClaim);
    settings.Link("rawImageIconRect", rawImageIconRect);
}

void PanelClaimProduct::OnCreate() {
    btnClaim->onClick.Subscribe(this, [this] {
        // `onClaim` is read at the click, so it may be set after the panel is created. The test
        // matters because calling an empty function throws.
        if (onClaim) onClaim();
        Self().Hide();
    });
}

void PanelClaimProduct::OnEnable() {
    // Starts again from a tenth of the size at each showing, so the growth replays when the panel
    // is reused.
    rawImageIconRect->SetLocalScale(Vec3(kClaimGrowFrom, kClaimGrowFrom, 1));
    Tweens::Scale(rawImageIconRect, Vec3(1), kClaimGrowSeconds);
    // Moves the panel to the last place among its siblings: of 5 children, index 4.
    Self().SetSiblingIndex(Self().Parent()->ChildCount() - 1);
}

PgBoardLoader& PgBoardLoader::Instance() {
    // Made at the first call and kept until the program ends.
    static PgBoardLoader loader;
    return loader;
}

PgBoardSO PgBoardLoader::Load() {
    // The loader keeps nothing itself, so each board or key icon asks for the asset again.
    const Data asset = LoadData("hub/pgBoard");
    return {.pgBoard = asset["pgBoard"].As<std::string>(), .keyIcon = asset["keyIcon"].As<std::string>()};
}

PGBoard& PgBoardLoader::GetPgBoard(Object& parent) const {
    return Spawn(Load().pgBoard, &parent).Require<PGBoard>();
}

Object& PgBoardLoader::GetKeyIcon(Object& parent) const {
    return Spawn(Load().keyIcon, &parent);
}
