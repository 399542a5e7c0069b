#pragma once

#include <array>

#include "engine/audio/audio_source.h"
#include "engine/prelude.h"
#include "engine/ui/ui.h"

class ButtonReward;
class RenderTextureContainer;

/// The chest board: nine chests that keys open, each paying coins, and one of each opening of the board perhaps a
/// market item. Also the keys, which live on after the board.
class PGBoard : public Component {
public:
    static constexpr int puzzleGameUnlockedKeysAmount = 3;  ///< The most keys that a player can hold.
    /// Raised after every store of the key count.
    static inline Event<> OnUpdateKey;
    /// A board has opened (true) or closed.
    static inline Event<bool> onOpenClose;
    /// The first board of those alive.
    static inline Ref<PGBoard> Instance;

    static int getUnlockedKeysAmount();
    static void setUnlockedKeysAmount(int amount);
    static void addUnlockedKeysAmount(int amount);
    static bool isUnlockedKeysFulled() { return getUnlockedKeysAmount() == puzzleGameUnlockedKeysAmount; }

    // Resource kinds of the table.
    static constexpr int coinsIndex = 1, foodsIndex = 2, bucksIndex = 3;
    static constexpr int kChests = 9;
    /// Kind, amount and weight of each prize, paid out in this order. The weights are not used.
    static constexpr std::array<std::array<int, 3>, kChests> puzzleGameItemsArray = {{
        {bucksIndex, 10, 90},
        {bucksIndex, 20, 70},
        {bucksIndex, 40, 60},
        {bucksIndex, 50, 60},
        {bucksIndex, 180, 30},
        {bucksIndex, 50, 50},
        {bucksIndex, 60, 30},
        {bucksIndex, 20, 80},
        {bucksIndex, 70, 30},
    }};

    /// Opens the chest whose number the button's name carries, or asks for keys when none is left.
    void OnClickedItemBtnClicked(Button& button);
    /// The one grant of a won market item, for every prize of the hub: a new skin or hat is recorded as owned and
    /// worn at once, by the rider on the start line too. An item already owned changes nothing, and a dance or a
    /// dress is no prize. Answers false, having told the player, when the item could not be recorded.
    static bool GiveProduct(int productId);
    static TexturePtr GetRewardedProductIcon(int productId);
    void crossCallBack();
    /// The plus beside the coins leaves the board as the cross does.
    void btnPlusCallBack() { crossCallBack(); }

    void Bind(Binder& settings) override;
    void OnCreate() override;
    void OnEnable() override;
    void OnDestroy() override;

    // This opening's deal: kind, amount, taken, and a column that stays 0.
    std::array<std::array<int, 4>, kChests> itemsArray{};
    /// Per chest: kind, amount and opened, or all -1 while closed.
    std::array<std::array<int, 3>, kChests> collectedItemsArray{};
    std::vector<Ref<Object>> itemBtn;
    bool canItemOpenNow = true;
    int numberOfUnlockedKeys = 0;
    int _itemCollectedCount = 0;
    int _maxRewardInCount = 0;  ///< The opening, 7th to 9th, that yields the item.
    bool _isMaxRewardAvailable = false;
    int _rewardedProductId = 0;

private:
    enum Column { kKind, kAmount, kTaken };

    void Deal();
    Routine ShowChests();
    void ShowChest(int position, int closedBefore);
    void RefreshKeys();
    /// The key image of a slot, from 1. A count beyond the slots is shown by all of them, so a slot past the last
    /// is the last.
    Image& KeySlot(int slot) const;
    void RefreshCoins();
    void ChooseBestReward();
    void AskForKeys();
    Routine Open(int position, bool product);
    void FlashStar(const Object& chest);
    void Close();

    Ref<Object> KeyHolder, adWatchBtn, unlockDragonBtn, imgItemsBackBg, tapToOpen, lblNoAd, CoinImage, chestHolder;
    Ref<Button> crossBtn, btnPlus, adWatchButton, unlockDragonButton;
    Ref<Text> lblReward, txtResCount;
    Ref<Object> bestRewardIcon, bestRewardAmount, panelClaimProduct;
    Ref<Image> bestRewardRenderTex, claimIcon;
    std::string btnItems, imgKeys, productPreview;
    TexturePtr spritePuzzleGameSlot, spriteStarBlast, keyActive, keyDeActive;
    AudioClipPtr btnTap, coinFlySFX, tapRewardSFX, rewardBoxOpenSFX;
    Ref<AudioSource> audioSource;

    Ref<RenderTextureContainer> _renderTextureContainer;
    Generator rnd;
    bool fogBefore = true;
};

/// One chest of the board.
class ButtonReward : public Component {
public:
    void Bind(Binder& settings) override;

    Ref<Object> imgLocked, imgUnLocked, buckImage, imgAdIcon;
    Ref<Image> coinImage;
    Ref<Text> lblAMount;
};

/// Shows the item that a chest held.
class PanelClaimProduct : public Component {
public:
    void Bind(Binder& settings) override;
    void OnCreate() override;
    void OnEnable() override;

    std::function<void()> onClaim;

private:
    Ref<Button> btnClaim;
    Ref<Object> rawImageIconRect;
};

/// The data asset "pgBoard": the templates of the board and of the key that flies to a counter.
struct PgBoardSO {
    std::string pgBoard;
    std::string keyIcon;
};

/// Makes the board and the flying key from the "pgBoard" asset.
class PgBoardLoader {
public:
    static PgBoardLoader& Instance();
    static PgBoardSO Load();
    PGBoard& GetPgBoard(Object& parent) const;
    Object& GetKeyIcon(Object& parent) const;
};
