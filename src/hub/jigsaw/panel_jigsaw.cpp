/*
 * Runs a nine-piece picture puzzle whose progress lives in the preferences: keys held, pictures
 * claimed, piece flags and the start of the refill hour. OnFirstFrame builds the covers from those
 * flags, credits the hours gone by and starts a one-second timer. A tap goes through UseKey to
 * FlyKey, which stores the spent key and the piece only after its animation. Storing the key count
 * raises an event that redraws the key bar and lower buttons. Once no piece is covered the claim
 * button replaces them, and Claim records the skin and resets the flags for the next picture.
 */
#include "hub/jigsaw/panel_jigsaw.h"

#include <fmt/format.h>

#include "engine/audio/audio.h"
#include "engine/audio/audio_source.h"
#include "engine/core/wall_clock.h"
#include "engine/input/input.h"
#include "engine/storage/preferences.h"
#include "frame/sound_manager.h"
#include "hub/market/market_data_manager.h"
#include "hub/market/save_failed_notice.h"
#include "hub/model_icon.h"
#include "hub/reward/rewarded_advert.h"
#include "race/racer/rider_skin.h"
#include "telemetry/firebase_manager.h"

namespace {

// These name stored preferences, so renaming one loses the progress that players have saved under
// it.
constexpr const char* kKeyCountKey = "JigsawKeyCount";
constexpr const char* kClaimCountKey = "JigsawClaimCount";
constexpr const char* kPieceKey = "Item_";

constexpr float kKeyFlight = 1;  // Seconds, as are the rest.
constexpr float kStarGrowth = 0.25f;
constexpr float kStarFade = 0.75f;
constexpr float kStarStartScale = 0.2f;
constexpr float kStarEndScale = 2.5f;
constexpr float kPopUpSeconds = 0.35f;
constexpr float kPopUpFrom = 0.5f;
constexpr float kPopUpTo = 0.9f;
constexpr float kClaimedShown = 3;
constexpr int kAdvertKeys = 2;

// Index 4 gives "Item_4". Every picture uses the same nine names, which is why a claim has to
// reset them.
std::string PieceKey(int index) {
    return kPieceKey + std::to_string(index);
}

/// A large picture of the rider in the skin, to be cut into the nine pieces.
TexturePtr SkinPicture(int id) {
    const auto wear = [id](Object& rider) { rider.GetInChildren<RiderSkin>()->Wear(id); };
    // The model is the same for every skin, so the id in the variant is what tells the pictures
    // apart.
    return ModelIcon(
        {.model = "rider/rider", .yaw = 195, .size = 512, .prepare = wear, .variant = "Jigsaw/i" + std::to_string(id)});
}

}  // namespace

void GridItem::Bind(Binder& settings) {
    settings.Link("gridImage", gridImage);
    settings.Link("button", button);
}

int PanelJigsaw::KeyCount() {
    // The upper cap matters beyond display: UseKey and FlyKey index the key images with this count
    // minus one.
    return std::min(Preferences::GetCount(kKeyCountKey, MaxKeys), MaxKeys);
}

void PanelJigsaw::KeyCount(int value) {
    Preferences::SetInt(kKeyCountKey, std::clamp(value, 0, MaxKeys));
    onKeyCountUpdate.Raise();
}

int PanelJigsaw::ClaimCount() {
    return Preferences::GetCount(kClaimCountKey);
}

void PanelJigsaw::ClaimCount(int value) {
    Preferences::SetInt(kClaimCountKey, value);
}

// The claim count doubles as the index of the next skin: after two claims the answer is 2006,
// after five there is none.
std::optional<int> PanelJigsaw::GetCurrentProductId() {
    const auto claimed = static_cast<std::size_t>(ClaimCount());
    if (claimed >= JigsawProductIdList.size()) return std::nullopt;
    return JigsawProductIdList[claimed];
}

bool PanelJigsaw::IsUnlocked(int index) {
    return Preferences::GetInt(PieceKey(index)) == 1;
}

void PanelJigsaw::ResetAllGridItem() {
    for (int i = 0; i < MaxItem; ++i) Preferences::SetInt(PieceKey(i), 0);
}

int PanelJigsaw::GetTime() {
    return static_cast<int>(WallClock::Now());
}

int PanelJigsaw::GetStartTime() {
    return Preferences::GetInt(startTimeKey, GetTime());
}

int PanelJigsaw::GetSpendTime() {
    // Without the lower bound, a start time in the future would make Refill take keys away.
    return std::max(GetTime() - GetStartTime(), 0);
}

void PanelJigsaw::Bind(Binder& settings) {
    settings.Required("pieceTemplate", pieceTemplate);
    settings.Required("flyingKeyTemplate", flyingKeyTemplate);
    settings.Required("starEffectTemplate", starEffectTemplate);
    settings.Required("itemSpriteList", itemSpriteList);
    settings.Required("keyActiveSprite", keyActiveSprite);
    settings.Required("keyDeActiveSprite", keyDeActiveSprite);
    settings.Required("puzzleMatchSFX", puzzleMatchSFX);
    settings.Required("tapPuzzleSFX", tapPuzzleSFX);
    settings.Required("claimSFX", claimSFX);
    settings.Links("keyList", keyList);
    settings.Link("popUpRect", popUpRect);
    settings.Link("gridTr", gridTr);
    settings.Link("timeCount", timeCount);
    settings.Link("celebration", celebration);
    settings.Link("claimedImage", claimedImage);
    settings.Link("remainingUnlockTimeText", remainingUnlockTimeText);
    settings.Link("keyButton", keyButton);
    settings.Link("watchAdButton", watchAdButton);
    settings.Link("claimButton", claimButton);
    settings.Link("crossButton", crossButton);
    settings.Link("productImage", productImage);
    audio = Self().GetOrAdd<AudioSource>();
}

void PanelJigsaw::OnEnable() {
    Vorlan::FirebaseManager::GetInstance().LogAnalyticsEvent("Jigsaw_Open");
}

// The order matters. The claim button is hidden first, because UpdateLowerButtons does nothing
// while it shows. The pieces must exist before AnyCovered is asked, since an empty list would
// count as a whole picture. Refill precedes the timer, because UpdateTimer gives a single key
// however many hours have passed.
void PanelJigsaw::OnFirstFrame() {
    popUpRect->SetLocalScale(kPopUpFrom);
    Tweens::Scale(popUpRect, kPopUpTo, kPopUpSeconds).Ease(Ease::OutBounce);
    claimButton->Self().Hide();
    CreatePieces();
    Refill();
    UpdateKeyBar();
    Start(TickTimer());

    keyButton->onClick.Subscribe(this, [this] { UseKey(); });
    watchAdButton->onClick.Subscribe(this, &PanelJigsaw::WatchAd);
    crossButton->onClick.Subscribe(this, &PanelJigsaw::Close);
    claimButton->onClick.Subscribe(this, &PanelJigsaw::Claim);

    if (const auto product = GetCurrentProductId()) productImage->sprite = SkinPicture(*product);
    // A picture completed earlier but not claimed offers its claim again at once.
    if (!AnyCovered()) ShowClaimState();
    onKeyCountUpdate.Subscribe(this, &PanelJigsaw::UpdateKeyBar);
}

void PanelJigsaw::OnFrame() {
    // Uncovers the whole picture, for trying the claim out. It shows at the next opening.
    if (!Input::KeyPressed("u")) return;
    for (int i = 0; i < MaxItem; ++i) Preferences::SetInt(PieceKey(i), 1);
}

void PanelJigsaw::CreatePieces() {
    for (int i = 0; i < MaxItem; ++i) {
        auto& piece = Spawn(pieceTemplate, gridTr.Get()).Require<GridItem>();
        piece.index = i;
        piece.Self().name = "piece" + std::to_string(i);
        piece.isUnlocked = IsUnlocked(i);
        // A list shorter than nine repeats its colours: with four, piece 5 takes colour 1. The
        // list must not be empty, as its size is the divisor.
        piece.gridImage->color = itemSpriteList.at(static_cast<std::size_t>(i) % itemSpriteList.size());
        piece.gridImage->Self().SetActive(!piece.isUnlocked);
        // The handler keeps a reference to the piece, so a piece has to live as long as its button
        // can be pressed.
        piece.button->onClick.Subscribe(this, [this, &piece] {
            if (!piece.isUnlocked) UseKey(&piece);
        });
        gridItemList.emplace_back(piece);
    }
}

// The hours that passed while the panel was closed bring their keys, and the hour that is under way carries over.
void PanelJigsaw::Refill() {
    // No stored start time means that no refill is running, so there is nothing to credit or count
    // down.
    if (!Preferences::HasKey(startTimeKey)) return timeCount->Hide();
    const int spent = GetSpendTime();
    // After 7500 seconds this adds two keys, and the new start time lies 300 seconds back. The
    // setter cuts any surplus above three.
    KeyCount(KeyCount() + spent / UnlockTime);
    SetStartTime(GetTime() - spent % UnlockTime);
}

Routine PanelJigsaw::TickTimer() {
    for (;;) {
        // The time left is worked out from the clock at each pass, not by counting passes, so a
        // late tick does not slow the refill.
        UpdateTimer();
        co_await RealSeconds(1);
    }
}

void PanelJigsaw::UpdateTimer() {
    if (!timeCount->IsActiveSelf() && KeyCount() < MaxKeys) timeCount->Show();
    // Comes after the line that may show the countdown, so that the claim state has the last word.
    if (claimButton->Self().IsActiveSelf()) timeCount->Hide();

    const int remaining = UnlockTime - GetSpendTime();
    // A tick can land after the hour has ended, and the text must not show a negative time. With
    // 1325 seconds spent, 2275 remain, shown as 37:55.
    const int shown = std::max(remaining, 0);
    remainingUnlockTimeText->SetText(fmt::format("1 {} {:02}:{:02}", "claim in", shown / 60, shown % 60));
    if (remaining > 0) return;
    KeyCount(KeyCount() + 1);
    if (KeyCount() == MaxKeys) {
        timeCount->Hide();
        // Without a stored start, GetStartTime answers the present time, so the time spent stays
        // zero and no further key falls due until FlyKey starts a new hour.
        Preferences::DeleteKey(startTimeKey);
    } else {
        SetStartTime(GetTime());
    }
}

void PanelJigsaw::UpdateLowerButtons() {
    // A whole picture has nothing left to spend keys on.
    if (claimButton->Self().IsActiveSelf()) return;
    const bool empty = KeyCount() == 0;
    watchAdButton->Self().SetActive(empty);
    keyButton->Self().SetActive(!empty);
}

// Runs at each store of the key count through the event, and once directly from OnFirstFrame,
// which subscribes only after its own refill.
void PanelJigsaw::UpdateKeyBar() {
    UpdateLowerButtons();
    const int keys = KeyCount();
    for (int i = 0; i < static_cast<int>(keyList.size()); ++i) {
        keyList[static_cast<std::size_t>(i)]->color = i < keys ? keyActiveSprite : keyDeActiveSprite;
    }
}

void PanelJigsaw::ShowClaimState() {
    timeCount->Hide();
    watchAdButton->Self().Hide();
    keyButton->Self().Hide();
    claimButton->Self().Show();
}

// Only checks, picks the piece and starts the flight; the count itself is lowered in FlyKey.
void PanelJigsaw::UseKey(GridItem* piece) {
    const int keys = KeyCount();
    if (keys <= 0 || !clickEnabled) return;
    if (!piece) {
        std::vector<GridItem*> covered;
        for (const auto& item : gridItemList) {
            if (!item->isUnlocked) covered.push_back(item.Get());
        }
        // Picking at random from an empty list would index past its end.
        if (covered.empty()) return;
        piece = covered[static_cast<std::size_t>(Random::Range(0, static_cast<int>(covered.size())))];
    }
    // One flight at a time: the stored count does not drop until the key lands, so a second tap
    // would otherwise pass the check with the same key.
    clickEnabled = false;
    audio->PlayOneShot(tapPuzzleSFX);
    // Dims the last lit key at once; with three keys that is index 2. This changes the display
    // alone.
    keyList.at(static_cast<std::size_t>(keys - 1))->color = keyDeActiveSprite;
    Start(FlyKey(*piece));
}

// Nothing is stored before both waits are over, so until then the key still counts as held and the
// piece as covered.
Routine PanelJigsaw::FlyKey(Ref<GridItem> piece) {
    const int keys = KeyCount();
    Object& cover = piece->gridImage->Self();
    Object& key = Spawn(flyingKeyTemplate, &cover);
    // The key starts at its place in the bar, and the move to local zero then brings it to the
    // cover's origin.
    key.SetPosition(keyList.at(static_cast<std::size_t>(keys - 1))->Self().Position());
    const Tween flight = Tweens::MoveLocal(key, Vec3(0), kKeyFlight).Ease(Ease::InOutQuad);
    co_await flight.Finished();

    Object& star = Spawn(starEffectTemplate, &cover);
    star.SetLocalScale(kStarStartScale);
    // The fade is not awaited; it runs beside the growth and outlasts it.
    Tweens::Fade(&star.Require<Image>(), 0, kStarFade);
    const Tween growth = Tweens::Scale(star, kStarEndScale, kStarGrowth);
    co_await growth.Finished();

    // The key is spent and the piece uncovered in one frame, so that they are saved together.
    if (!Preferences::HasKey(startTimeKey)) SetStartTime(GetTime());
    KeyCount(KeyCount() - 1);  // A key may have come back during the flight.
    UnlockGridItem(*piece);
    // Has to follow both steps above. AnyCovered reads the flag just set, and the key count's
    // event may have shown a lower button that the claim state must hide again.
    if (!AnyCovered()) ShowClaimState();
    clickEnabled = true;
    audio->PlayOneShot(puzzleMatchSFX);
    key.Destroy();
    // The growth has used up 0.25 of the fade's 0.75 seconds, so the star goes 0.5 seconds later,
    // as the fade ends.
    star.Destroy(kStarFade - kStarGrowth);
}

void PanelJigsaw::UnlockGridItem(GridItem& piece) {
    Preferences::SetInt(PieceKey(piece.index), 1);
    piece.gridImage->Self().Hide();
    piece.isUnlocked = true;
}

bool PanelJigsaw::AnyCovered() const {
    return std::ranges::any_of(gridItemList, [](const Ref<GridItem>& item) { return !item->isUnlocked; });
}

void PanelJigsaw::WatchAd() {
    const auto answered = [](bool granted) {
        // The count is read when the answer arrives, so a key refilled during the advert is kept:
        // none held gives two, one gives three, and two also gives three because of the cap.
        if (granted) KeyCount(KeyCount() + kAdvertKeys);
    };
    ShowRewardedOutsideEditor(Guard(this, answered), "Jigsaw");
}

// The skin is recorded before the claim count moves on, so a failed record leaves both the count
// and the uncovered pieces as they were.
void PanelJigsaw::Claim() {
    const auto product = GetCurrentProductId();
    if (!product) return;
    // A skin that cannot be recorded is not claimed: the picture stays whole for another try.
    if (!SaveFailedNotice::Told(MarketDataManager::Instance().SaveSelectedId(*product, MarketItemType::Skin))) return;
    audio->PlayOneShot(claimSFX);
    ClaimCount(ClaimCount() + 1);
    onClaimJigsaw.Raise();
    ResetAllGridItem();
    popUpRect->Hide();
    // Reuses the picture on show, because GetCurrentProductId already answers the next skin by
    // now.
    claimedImage->sprite = productImage->sprite;
    celebration->Show();
    Self().Destroy(kClaimedShown);
}

void PanelJigsaw::Close() {
    SoundManager::Play(&SoundManager::tapButtonSFX);
    Self().Destroy();
}
