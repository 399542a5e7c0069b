#pragma once

#include "engine/prelude.h"
#include "engine/ui/ui.h"
#include "hub/season_pass/pass_items.h"

class PanelFreePass;

/// One tier's row: the free reward on the left, the star track in the middle, the VIP reward on the right.
class PassItem : public Component {
public:
    void Bind(Binder& settings) override;
    /// Lays the row out for `stars`, taking this tier's share from `starsLeft`. Answers whether the track ends here.
    bool Init(const PassItemInfo& info, PanelFreePass& panel, int stars, int& starsLeft);

    Ref<Image> vipRewardIcon, freeRewardIcon;

private:
    void ClaimFree();
    void ClaimVip();
    void DefaultLook(bool free);
    void UnlockedLook(bool free);

    Ref<Button> vipClaimButton, freeClaimButton;
    Ref<Image> claimPointImage, fillImage;
    TexturePtr claimPointActiveSprite, claimPointInactiveSprite;
    Ref<Text> requiredStarText, freeRewardAmountText, vipRewardAmountText;
    Ref<Object> defaultBgVip, unlockBgVip, defaultBgFree, unlockBgFree, vipClaimDone, freeClaimDone;

    PassItemInfo _passItemInfo;
    Ref<PanelFreePass> _panelFreePass;
};

/// The season pass: twenty tiers along a star track, each with a free reward and one for an advert. A season lasts
/// fifteen days from the first opening; then its stars and claims start again.
class PanelFreePass : public Component {
public:
    static constexpr const char* EventAlias = "SeasonPass";
    static constexpr const char* startTimeKey = "KeyStartTimeSessionPass";
    static constexpr int UnlockTime = 1296000;  ///< Seconds in a season.
    static constexpr int kRowHeight = 200;      ///< Screen units, row and spacing together.

    static int StarCount();
    static void StarCount(int stars);
    /// Stars that a won race level brings: one, and one for each bonus tile of the jump.
    static void AddStars(int stars) { StarCount(StarCount() + stars); }
    static void SaveClaimed(const std::string& key, int id);
    static bool IsClaimed(const std::string& key, int id);
    static int GetTime();
    static int GetStartTime();
    static void SetStartTime(int seconds);
    static int GetSpendTime() { return GetTime() - GetStartTime(); }

    void Bind(Binder& settings) override;
    void OnEnable() override;
    void OnFirstFrame() override;
    /// The hub's balance catches up with what the panel paid.
    void OnDestroy() override;
    void OnFrame() override;

    /// Pays a reward, with its flight from `from`. Answers false, having told the player, when a won item could not
    /// be recorded: the tier then stays to be claimed. Throws for a type outside the list.
    bool GrantReward(RewardType rewardType, int amount, const Object& from);
    /// Brings a row to the top of the list.
    void ScrollTo(int index);

private:
    void LayOut();
    Routine TickRemainingTime();
    bool UpdateRemainingTime();
    void ResetSeason();
    void ShowClaimPopUp(const TexturePtr& icon, int value);
    void RefreshCoins() { resCountText->SetText(GetCoins()); }
    static int GetCoins();

    std::string rowTemplate, spacerTemplate;
    Ref<Object> contentTr, coinFlyToTr, claimPopUpBarTr;
    Ref<Button> crossButton;
    Ref<Image> starCountFillImage, popUpRewardIcon;
    Ref<Text> remainingUnlockTimeText, progressText, resCountText, popUpRewardValueText;
    TexturePtr PgBoardKeySprite, jigsawPieceSprite, spinWheelSprite;

    std::vector<PassItemInfo> passItemInfoList;
};
