/*
 * Runs the season pass: lays out a row per tier, pays claims, and clears stars and claims when the
 * season's time is up. Stars, claim marks and the start time live in Preferences, so they outlast
 * the panel. On the first frame the tiers are loaded and LayOut passes the star count from row to
 * row, each taking its share. A claim goes from a PassItem to GrantReward, and is marked as
 * claimed only if that answers true. A once-a-second countdown ends the season and closes the
 * panel.
 */
#include "hub/season_pass/panel_free_pass.h"

#include <fmt/format.h>

#include "ads/ad_viewer.h"
#include "engine/core/wall_clock.h"
#include "engine/input/input.h"
#include "engine/storage/preferences.h"
#include "hub/chest_board/pg_board.h"
#include "hub/jigsaw/panel_jigsaw.h"
#include "hub/market/market_data_manager.h"
#include "hub/market/market_icon.h"
#include "hub/reward/resource_claim_animation.h"
#include "hub/spin_wheel/panel_spin_wheel.h"
#include "hub/ui_manager.h"
#include "telemetry/firebase_manager.h"

namespace {

constexpr const char* kStarKey = "StarCountKey";
constexpr int kTestStars = 10;         // What the key A adds.
constexpr float kBackgroundPulse = 1;  // Seconds, as are the rest.
constexpr float kScrollSeconds = 0.5f;
constexpr float kPopUpIn = 0.5f;
constexpr float kPopUpStay = 1;
constexpr float kPopUpOut = 1;
constexpr float kPopUpHidden = 200;  // Anchored x, beyond the screen's right edge.

// A free claim is logged as "SeasonPass_Claim_" followed by the name of the reward type.
void Log(std::string_view what, RewardType type) {
    Vorlan::FirebaseManager::GetInstance().LogAnalyticsEvent(
        fmt::format("{}{}{}", PanelFreePass::EventAlias, what, NameOf(type)));
}

}  // namespace

void PassItem::Bind(Binder& settings) {
    settings.Link("vipClaimButton", vipClaimButton);
    settings.Link("freeClaimButton", freeClaimButton);
    settings.Link("vipRewardIcon", vipRewardIcon);
    settings.Link("freeRewardIcon", freeRewardIcon);
    settings.Link("claimPointImage", claimPointImage);
    settings.Link("fillImage", fillImage);
    settings.Required("claimPointActiveSprite", claimPointActiveSprite);
    settings.Required("claimPointInactiveSprite", claimPointInactiveSprite);
    settings.Link("requiredStarText", requiredStarText);
    settings.Link("freeRewardAmountText", freeRewardAmountText);
    settings.Link("vipRewardAmountText", vipRewardAmountText);
    settings.Link("defaultBgVip", defaultBgVip);
    settings.Link("unlockBgVip", unlockBgVip);
    settings.Link("defaultBgFree", defaultBgFree);
    settings.Link("unlockBgFree", unlockBgFree);
    settings.Link("vipClaimDone", vipClaimDone);
    settings.Link("freeClaimDone", freeClaimDone);
}

// Rows must be set up in tier order, because each call lowers starsLeft for the next.
bool PassItem::Init(const PassItemInfo& info, PanelFreePass& panel, int stars, int& starsLeft) {
    _passItemInfo = info;
    _panelFreePass = panel;
    requiredStarText->SetText(info.totalRequiredStar);
    vipRewardIcon->sprite = info.iconVIP;
    freeRewardIcon->sprite = info.iconFree;
    // A product is a single item, so its row shows no amount.
    vipRewardAmountText->Self().SetActive(info.rewardTypeVip != RewardType::RewardProduct);
    freeRewardAmountText->Self().SetActive(info.rewardTypeFree != RewardType::RewardProduct);
    vipRewardAmountText->SetText(fmt::format("x{}", info.rewardAmountVip));
    freeRewardAmountText->SetText(fmt::format("x{}", info.rewardAmountFree));

    // The buttons compare all stars with the tier's total, while the track below uses only the
    // stars left over by earlier rows.
    const bool open = stars >= info.totalRequiredStar;
    const bool freeClaimed = PanelFreePass::IsClaimed(info.freeKeyName, info.id);
    const bool vipClaimed = PanelFreePass::IsClaimed(info.vipKeyName, info.id);
    freeClaimButton->Self().SetActive(open && !freeClaimed);
    vipClaimButton->Self().SetActive(open && !vipClaimed);
    freeClaimDone->SetActive(freeClaimed);
    vipClaimDone->SetActive(vipClaimed);
    claimPointImage->sprite = open ? claimPointActiveSprite : claimPointInactiveSprite;
    freeClaimButton->onClick.Subscribe(this, &PassItem::ClaimFree);
    vipClaimButton->onClick.Subscribe(this, &PassItem::ClaimVip);

    // Both glows pulse from the start, so the look methods only have to show or hide them.
    for (const auto& unlocked : {unlockBgFree, unlockBgVip}) {
        Tweens::Fade(&unlocked->Require<Image>(), 0, kBackgroundPulse).Loops(-1, LoopType::Yoyo);
    }

    // With 12 stars and tiers of 5, the first two rows fill and leave 2, and the third fills to
    // 0.4. Later rows get 0 and also answer true. Exactly 5 stars fill a row, so the track then
    // ends in the next one. A tier that needs 0 stars takes the other branch, which avoids
    // dividing by zero.
    const bool trackEndsHere = starsLeft < info.requiredStar;
    if (trackEndsHere) {
        fillImage->fillAmount = static_cast<float>(starsLeft) / static_cast<float>(info.requiredStar);
        starsLeft = 0;
        DefaultLook(true);
        DefaultLook(false);
    } else {
        starsLeft -= info.requiredStar;
        fillImage->fillAmount = 1;
        UnlockedLook(true);
        UnlockedLook(false);
    }
    // A claimed reward loses its unlocked look even where the track has passed the row, so this
    // must come after the choice above.
    if (freeClaimed) DefaultLook(true);
    if (vipClaimed) DefaultLook(false);
    return trackEndsHere;
}

void PassItem::DefaultLook(bool free) {
    (free ? defaultBgFree : defaultBgVip)->Show();
    (free ? unlockBgFree : unlockBgVip)->Hide();
}

void PassItem::UnlockedLook(bool free) {
    (free ? defaultBgFree : defaultBgVip)->Hide();
    (free ? unlockBgFree : unlockBgVip)->Show();
}

void PassItem::ClaimFree() {
    const PassItemInfo& info = _passItemInfo;
    // Pay first, then mark. If a won item cannot be recorded, the button stays and the claim can
    // be tried again.
    if (!_panelFreePass->GrantReward(info.rewardTypeFree, info.rewardAmountFree, freeRewardIcon->Self())) return;
    PanelFreePass::SaveClaimed(info.freeKeyName, info.id);
    freeClaimButton->Self().Hide();
    DefaultLook(true);
    freeClaimDone->Show();
    Log("_Claim_", info.rewardTypeFree);
}

void PassItem::ClaimVip() {
    // Runs when the advert answers. A refusal changes nothing, so the tier can still be claimed.
    const auto answered = [this](bool granted) {
        if (!granted) return;
        const PassItemInfo& info = _passItemInfo;
        if (!_panelFreePass->GrantReward(info.rewardTypeVip, info.rewardAmountVip, vipRewardIcon->Self())) return;
        PanelFreePass::SaveClaimed(info.vipKeyName, info.id);
        vipClaimButton->Self().Hide();
        DefaultLook(false);
        vipClaimDone->Show();
        Log("_ClaimVIP_", info.rewardTypeVip);
    };
    // Goes straight to the ad viewer, so the editor gets no shortcut here, unlike the other advert
    // offers.
    Vorlan::AdViewer::Instance().ShowVideoAdOrCrossPromo(Guard(this, answered), PanelFreePass::EventAlias);
}

int PanelFreePass::StarCount() {
    return Preferences::GetCount(kStarKey);
}

void PanelFreePass::StarCount(int stars) {
    Preferences::SetInt(kStarKey, stars);
}

void PanelFreePass::SaveClaimed(const std::string& key, int id) {
    // The tier's id is added to the key name, so tier 3 is stored under the name followed by 3.
    // ResetSeason builds the same keys by hand, and the two must stay alike.
    Preferences::SetInt(key + std::to_string(id), 1);
}

bool PanelFreePass::IsClaimed(const std::string& key, int id) {
    // Only a stored 1 counts as claimed, so the 0 that ResetSeason writes opens the tier again.
    return Preferences::GetInt(key + std::to_string(id)) == 1;
}

int PanelFreePass::GetTime() {
    return static_cast<int>(WallClock::Now());
}

int PanelFreePass::GetStartTime() {
    // With no start stored, now is used, so the time spent comes out as about 0.
    return Preferences::GetInt(startTimeKey, GetTime());
}

void PanelFreePass::SetStartTime(int seconds) {
    Preferences::SetInt(startTimeKey, seconds);
}

int PanelFreePass::GetCoins() {
    return UIManager::GetTotalCoin();
}

void PanelFreePass::Bind(Binder& settings) {
    settings.Required("rowTemplate", rowTemplate);
    settings.Required("spacerTemplate", spacerTemplate);
    settings.Required("PgBoardKeySprite", PgBoardKeySprite);
    settings.Required("jigsawPieceSprite", jigsawPieceSprite);
    settings.Required("spinWheelSprite", spinWheelSprite);
    settings.Link("contentTr", contentTr);
    settings.Link("crossButton", crossButton);
    settings.Link("starCountFillImage", starCountFillImage);
    settings.Link("remainingUnlockTimeText", remainingUnlockTimeText);
    settings.Link("progressText", progressText);
    settings.Link("resCountText", resCountText);
    settings.Link("coinFlyToTr", coinFlyToTr);
    settings.Link("popUpRewardIcon", popUpRewardIcon);
    settings.Link("popUpRewardValueText", popUpRewardValueText);
    settings.Link("claimPopUpBarTr", claimPopUpBarTr);
}

void PanelFreePass::OnEnable() {
    Vorlan::FirebaseManager::GetInstance().LogAnalyticsEvent(fmt::format("{}_Open", EventAlias));
}

void PanelFreePass::OnDestroy() {
    // The UIManager may already be gone when the panel is destroyed.
    if (!UIManager::IsInstanceNull()) UIManager::Instance().UpdateTotalScore();
}

void PanelFreePass::OnFirstFrame() {
    // The list must be filled before LayOut reads it, and it needs at least one tier, because
    // back() below has no meaning on an empty list.
    passItemInfoList = PassItemsSO::GetAllPassItem();
    LayOut();
    const int stars = StarCount();
    const int allStars = passItemInfoList.back().totalRequiredStar;
    // The text can pass the maximum, such as 120/100, while the bar stops at full.
    progressText->SetText(fmt::format("{}/{}", stars, allStars));
    starCountFillImage->fillAmount = std::min(static_cast<float>(stars) / static_cast<float>(allStars), 1.0f);

    crossButton->onClick.Subscribe(this, [this] { Self().Destroy(); });
    RefreshCoins();
    // The start must be stored before the countdown begins. Otherwise GetStartTime would answer
    // with the current time on every tick and the remaining time would never fall.
    if (!Preferences::HasKey(startTimeKey)) SetStartTime(GetTime());
    Start(TickRemainingTime());
}

void PanelFreePass::OnFrame() {
    if (Input::KeyPressed("a")) StarCount(StarCount() + kTestStars);
}

void PanelFreePass::LayOut() {
    const int stars = StarCount();
    int starsLeft = stars;
    bool currentFound = false;
    for (std::size_t i = 0; i < passItemInfoList.size(); ++i) {
        auto& row = Spawn(rowTemplate, contentTr.Get()).Require<PassItem>();
        const bool endsHere = row.Init(passItemInfoList[i], *this, stars, starsLeft);
        // Only the first row that ends the track counts, since all rows after it answer true as
        // well. The exchange comes before the test of i, so an end in row 0 also uses up the one
        // scroll and the list stays at the top. If every row is full, nothing scrolls.
        if (endsHere && !std::exchange(currentFound, true) && i > 0) ScrollTo(static_cast<int>(i));
    }
    Spawn(spacerTemplate, contentTr.Get());
}

void PanelFreePass::ScrollTo(int index) {
    auto& content = contentTr->Require<Rect>();
    // Index 3 gives 3 * 200 - 200 = 400, one row less than the full height of the three rows
    // before it.
    Tweens::MoveAnchored(&content, Vec2(0, static_cast<float>(index * kRowHeight - kRowHeight)), kScrollSeconds);
}

Routine PanelFreePass::TickRemainingTime() {
    while (UpdateRemainingTime()) co_await RealSeconds(1);
}

bool PanelFreePass::UpdateRemainingTime() {
    const int remaining = UnlockTime - GetSpendTime();
    const int shown = std::max(remaining, 0);
    // 1,000,000 seconds are shown as 11d:13h:46m:40s. Each part is cut down by whole division and
    // the remainder passes to the next smaller unit.
    remainingUnlockTimeText->SetText(
        fmt::format("{:02}d:{:02}h:{:02}m:{:02}s", shown / 86400, shown / 3600 % 24, shown / 60 % 60, shown % 60));
    if (remaining > 0) return true;
    // With the key gone, the next opening finds no start time and begins a new season.
    Preferences::DeleteKey(startTimeKey);
    ResetSeason();
    Self().Destroy();
    return false;
}

void PanelFreePass::ResetSeason() {
    StarCount(0);
    // Only tiers in the loaded list are cleared, so this has to run while the panel still holds
    // it.
    for (const PassItemInfo& tier : passItemInfoList) {
        Preferences::SetInt(tier.vipKeyName + std::to_string(tier.id), 0);
        Preferences::SetInt(tier.freeKeyName + std::to_string(tier.id), 0);
    }
}

bool PanelFreePass::GrantReward(RewardType rewardType, int amount, const Object& from) {
    switch (rewardType) {
        case RewardType::RewardCoin:
            // The coins are paid before the icons fly, so closing the panel early costs the player
            // only the animation.
            UIManager::AddCoin(amount);
            Kestrune_Features::ResourceClaimAnimation::SharedManager().PlayResourceClaimAnimation(
                amount, from, *coinFlyToTr, Self(), Guard(this, [this] { RefreshCoins(); }),
                Kestrune_Features::CanvasType::Canvas_1080_1920);
            break;
        case RewardType::RewardSpinWheel:
            // The amount is not used here: one claim unlocks the free spin, and the pop-up shows
            // 1.
            PanelSpinWheel::UnlockFreeSpin();
            ShowClaimPopUp(spinWheelSprite, 1);
            break;
        case RewardType::RewardPGBoardKey:
            PGBoard::addUnlockedKeysAmount(amount);
            ShowClaimPopUp(PgBoardKeySprite, PGBoard::getUnlockedKeysAmount());
            break;
        case RewardType::RewardJigsawPieces:
            PanelJigsaw::KeyCount(PanelJigsaw::KeyCount() + amount);
            // The pop-up shows the new total, not the gain: holding 3 pieces and winning 2 shows
            // 5.
            ShowClaimPopUp(jigsawPieceSprite, PanelJigsaw::KeyCount());
            break;
        case RewardType::RewardProduct: {
            // The tier names no item of this game's market, so it gives one that the player lacks. With nothing
            // left to win, the tier is only marked as claimed.
            const MarketDataManager& market = MarketDataManager::Instance();
            if (!market.IsFreeItemAvailable()) break;
            const int id = market.GetRandomItemToUnlock();
            // Leaving here skips the pop-up, and the caller then leaves the tier unclaimed.
            if (!PGBoard::GiveProduct(id)) return false;
            ShowClaimPopUp(MarketIcon(id), 1);
            break;
        }
        default:
            // The exception leaves before the caller marks the tier, so nothing is recorded as
            // claimed.
            throw std::out_of_range("rewardType");
    }
    RefreshCoins();
    return true;
}

void PanelFreePass::ShowClaimPopUp(const TexturePtr& icon, int value) {
    popUpRewardIcon->sprite = icon;
    popUpRewardValueText->SetText(value);
    auto& bar = claimPopUpBarTr->Require<Rect>();
    // Only x is animated; the bar keeps the height it has in the layout.
    const float y = bar.AnchoredPosition().y;
    bar.SetAnchoredPosition({kPopUpHidden, y});
    // The middle step moves the bar to where it already is, which holds it still for a second. The
    // whole pop-up takes 0.5 + 1 + 1 = 2.5 seconds.
    Tweens::Sequence(this)
        .Append(Tweens::MoveAnchored(&bar, Vec2(0, y), kPopUpIn))
        .Append(Tweens::MoveAnchored(&bar, Vec2(0, y), kPopUpStay))
        .Append(Tweens::MoveAnchored(&bar, Vec2(kPopUpHidden, y), kPopUpOut));
}
