#pragma once

#include <optional>

#include "engine/audio/audio_source.h"
#include "engine/prelude.h"
#include "engine/storage/preferences.h"
#include "engine/ui/ui.h"
#include "hub/jigsaw/jigsaw_skins.h"

/// One of the nine pieces that cover the jigsaw's picture.
class GridItem : public Component {
public:
    void Bind(Binder& settings) override;

    int index = 0;
    Ref<Image> gridImage;  ///< The cover; hidden once the piece is uncovered.
    Ref<Button> button;
    bool isUnlocked = false;
};

/// The daily car discovery: keys uncover the nine pieces over a skin's picture, and the whole picture wins the skin.
/// Keys come back one an hour, up to three; an advert gives two.
class PanelJigsaw : public Component {
public:
    static constexpr int MaxItem = 9;
    static constexpr int MaxKeys = 3;
    static constexpr int UnlockTime = 3600;  ///< Seconds for one key.
    static constexpr const char* startTimeKey = "KeyStartTime";

    /// Raised on every store of the key count.
    static inline Event<> onKeyCountUpdate;
    /// Raised when a skin has been claimed.
    static inline Event<> onClaimJigsaw;

    static int KeyCount();
    /// Stores the count between 0 and three keys.
    static void KeyCount(int value);
    static int ClaimCount();
    static void ClaimCount(int value);
    /// The skin that the picture shows, or none once all five are claimed.
    static std::optional<int> GetCurrentProductId();
    static bool IsUnlocked(int index);
    static void ResetAllGridItem();

    static int GetTime();
    static int GetStartTime();
    static void SetStartTime(int seconds) { Preferences::SetInt(startTimeKey, seconds); }
    /// Seconds since the refill hour began. A clock set back has spent nothing.
    static int GetSpendTime();

    void Bind(Binder& settings) override;
    void OnEnable() override;
    void OnFirstFrame() override;
    void OnFrame() override;

    /// Spends a key on a covered piece; on a random one without `piece`.
    void UseKey(GridItem* piece = nullptr);

private:
    void CreatePieces();
    void Refill();
    Routine TickTimer();
    void UpdateTimer();
    void UpdateLowerButtons();
    void UpdateKeyBar();
    void ShowClaimState();
    Routine FlyKey(Ref<GridItem> piece);
    void UnlockGridItem(GridItem& piece);
    bool AnyCovered() const;
    void WatchAd();
    void Claim();
    void Close();

    std::string pieceTemplate, flyingKeyTemplate, starEffectTemplate;
    std::vector<Color> itemSpriteList;  ///< The colours of the nine covers.
    std::vector<Ref<Image>> keyList;
    Color keyActiveSprite = kWhite, keyDeActiveSprite = kWhite;
    Ref<Object> popUpRect, gridTr, timeCount, celebration;
    Ref<Text> remainingUnlockTimeText;
    Ref<Button> keyButton, watchAdButton, claimButton, crossButton;
    Ref<Image> productImage, claimedImage;
    AudioClipPtr puzzleMatchSFX, tapPuzzleSFX, claimSFX;
    Ref<AudioSource> audio;

    std::vector<Ref<GridItem>> gridItemList;
    bool clickEnabled = true;
};
