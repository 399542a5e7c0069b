#include "hub/chest_board/pg_board.h"

#include <fmt/core.h>

#include "engine/core/screen.h"
#include "engine/render/environment.h"
#include "frame/sound_manager.h"
#include "hub/market/market_data_manager.h"
#include "hub/market/market_icon.h"
#include "hub/market/render_texture_container.h"
#include "hub/reward/resource_claim_animation.h"
#include "hub/reward/rewarded_advert.h"
#include "hub/ui_manager.h"
#include "telemetry/logger.h"

namespace {

enum Column { kKind, kAmount, kTaken };

constexpr int kShuffleSwaps = 9;
constexpr int kFirstProductOpening = 7, kLastProductOpening = 9;
constexpr int kKeysForAnAdvert = 3;
constexpr int kCoinIcons = 10;

// Where the chests stand on the board, in units.
constexpr float kColumnGap = 20, kRowGap = 15, kGridDrop = 70;

// Timings, in seconds.
constexpr float kPopStep = 0.15f;
constexpr float kChestStagger = 0.05f;
constexpr float kChestTurn = 0.3f;
constexpr float kPulseStagger = 0.08f, kPulseHalf = 0.4f, kPulsePause = 2;
constexpr float kKeyFlight = 0.5f;
constexpr float kBeat = 0.2f;
constexpr float kStarGrow = 0.3f, kStarFade = 0.2f;
constexpr float kHop = 20, kHopHalf = 0.2f;

constexpr float kStarScale = 3;
constexpr float kStarOpacity = 0.7f;
constexpr float kProductIconScale = 1.5f;
constexpr float kPulseScale = 0.9f;

// The board keeps this much of the screen's height free, for the coin counter above it.
constexpr float kBoardHeight = 1380, kRoomAbove = 360;

int LargestPrize() {
    int largest = 0;
    for (const auto& row : PGBoard::puzzleGameItemsArray) largest = std::max(largest, row[1]);
    return largest;
}

Image& KeyImage(Object& holder, int slot) {
    return holder.Require(fmt::format("Keyplace{}/key", slot)).Require<Image>();
}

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
    const float fit = std::min(1.0f, (Screen::Size().y - kRoomAbove) / kBoardHeight);
    imgItemsBackBg->Parent()->SetLocalScale(Vec3(fit, fit, 1));
    Environment& environment = Environment::Current();
    fogBefore = environment.fog;
    environment.fog = false;
    adWatchBtn->Require<Button>().onClick.Subscribe(this, &PGBoard::AskForKeys);
    unlockDragonBtn->Require<Button>().onClick.Subscribe(this, &PGBoard::crossCallBack);
    btnPlus->onClick.Subscribe(this, &PGBoard::crossCallBack);
    onOpenClose.Raise(true);
}

void PGBoard::OnDestroy() {
    if (_renderTextureContainer) _renderTextureContainer->Self().Destroy();
}

void PGBoard::OnEnable() {
    Deal();
}

void PGBoard::Deal() {
    rnd = Random::NewGenerator("chest board");
    itemsArray = {};
    for (const Ref<Object>& chest : itemBtn) {
        if (chest) chest->Destroy();
    }
    itemBtn.clear();
    unlockDragonBtn->Hide();
    lblReward->SetText(LargestPrize());
    numberOfUnlockedKeys = getUnlockedKeysAmount();
    canItemOpenNow = true;
    RefreshCoins();

    for (int row = 0; row < kChests; ++row) {
        itemsArray[row] = {puzzleGameItemsArray[row][kKind], puzzleGameItemsArray[row][kAmount], 0, 0};
        collectedItemsArray[row] = {-1, -1, -1};
    }
    for (int swap = 0; swap < kShuffleSwaps; ++swap) {
        const int a = rnd.Range(0, kChests);
        const int b = rnd.Range(0, kChests);
        std::swap(itemsArray[a][kAmount], itemsArray[b][kAmount]);
    }

    imgItemsBackBg->SetLocalScale(Vec3(0.2f, 0.2f, 1));
    Tweens::Sequence(this)
        .Append(Tweens::Scale(imgItemsBackBg, Vec3(1.2f, 1.2f, 1), kPopStep))
        .Append(Tweens::Scale(imgItemsBackBg, Vec3(0.8f, 0.8f, 1), kPopStep))
        .Append(Tweens::Scale(imgItemsBackBg, Vec3(1, 1, 1), kPopStep))
        .AppendCallback(this, [this] { Start(ShowChests()); });
    RefreshKeys();
    ChooseBestReward();
    panelClaimProduct->Hide();
}

void PGBoard::ChooseBestReward() {
    _maxRewardInCount = rnd.Range(kFirstProductOpening, kLastProductOpening + 1);
    const MarketDataManager& market = MarketDataManager::Instance();
    _isMaxRewardAvailable = market.IsFreeItemAvailable();
    if (!_isMaxRewardAvailable) return;
    _rewardedProductId = market.GetRandomItemToUnlock();
    bestRewardIcon->Hide();
    bestRewardRenderTex->Self().Show();
    if (!_renderTextureContainer) {
        _renderTextureContainer = Spawn(productPreview).Require<RenderTextureContainer>();
    }
    _renderTextureContainer->ShowCharacter(_rewardedProductId);
    bestRewardRenderTex->sprite = _renderTextureContainer->Picture();
    bestRewardAmount->Hide();
}

Routine PGBoard::ShowChests() {
    for (int position = 0; position < kChests; ++position) {
        Object& chest = Spawn(btnItems, chestHolder.Get());
        chest.Show();
        chest.name = std::to_string(position);
        const float h = chest.Require<Rect>().Size().y;
        const int column = position % 3 - 1;
        const int row = 1 - position / 3;
        chest.SetLocalPosition(
            {(h + kColumnGap) * static_cast<float>(column), (h + kRowGap) * static_cast<float>(row) - kGridDrop, 0});
        chest.Require<Button>().onClick.Subscribe(this,
                                                  [this, &chest] { OnClickedItemBtnClicked(chest.Require<Button>()); });
        itemBtn.emplace_back(chest);
        ShowChest(position, position);
    }
    crossBtn->onClick.Unsubscribe(this);
    crossBtn->onClick.Subscribe(this, &PGBoard::crossCallBack);
    RefreshKeys();
    co_return;
}

void PGBoard::ShowChest(int position, int closedBefore) {
    Object& chest = *itemBtn[position];
    const ButtonReward& reward = chest.Require<ButtonReward>();
    const bool opened = collectedItemsArray[position][kTaken] == 1;
    reward.imgUnLocked->Hide();
    reward.imgLocked->SetActive(!opened);
    reward.coinImage->Self().SetActive(opened);
    if (opened) {
        reward.lblAMount->SetText(collectedItemsArray[position][kAmount]);
        return;
    }
    Image& picture = chest.Require<Image>();
    picture.SetEnabled(false);
    After(static_cast<float>(position) * kChestStagger, [&picture] { picture.SetEnabled(true); });
    Object& closed = *reward.imgLocked;
    closed.SetLocalRotation(kNoRotation);
    Tweens::RotateLocal(closed, {0, 360, 0}, kChestTurn, RotateMode::Beyond360);
    After(kPulseStagger * static_cast<float>(closedBefore + 1), [pulsing = Ref<Object>(closed)] {
        if (!pulsing) return;
        Tweens::Sequence(pulsing)
            .Append(Tweens::Scale(pulsing, Vec3(kPulseScale, kPulseScale, 1), kPulseHalf))
            .AppendInterval(kPulsePause)
            .Append(Tweens::Scale(pulsing, Vec3(1), kPulseHalf))
            .Loops(-1);
    });
}

void PGBoard::RefreshKeys() {
    numberOfUnlockedKeys = getUnlockedKeysAmount();
    for (int slot = 1; slot <= puzzleGameUnlockedKeysAmount; ++slot) {
        KeyImage(*KeyHolder, slot).sprite = slot <= numberOfUnlockedKeys ? keyActive : keyDeActive;
    }
    for (std::size_t position = 0; position < itemBtn.size(); ++position) {
        if (collectedItemsArray[position][kTaken] == 1) continue;
        itemBtn[position]->Require<ButtonReward>().imgAdIcon->SetActive(numberOfUnlockedKeys <= 0);
    }
    const bool haveKeys = numberOfUnlockedKeys > 0;
    adWatchBtn->SetActive(!haveKeys);
    tapToOpen->SetActive(haveKeys);
    KeyHolder->SetActive(haveKeys);
    if (std::ranges::all_of(itemsArray, [](const auto& row) { return row[kTaken] == 1; })) {
        tapToOpen->Hide();
        adWatchBtn->Hide();
        KeyHolder->Hide();
        unlockDragonBtn->Show();
        LogInfo("unlockdargon btn is set visible");
    }
}

void PGBoard::RefreshCoins() {
    crossBtn->Self().Show();
    txtResCount->SetText(UIManager::GetTotalCoin());
}

void PGBoard::OnClickedItemBtnClicked(Button& button) {
    const int position = std::stoi(button.Self().name);
    if (position < 0 || position >= kChests) return;
    if (collectedItemsArray[position][kTaken] == 1 || !canItemOpenNow) return;
    audioSource->PlayOneShot(tapRewardSFX);
    if (getUnlockedKeysAmount() < 1) return AskForKeys();

    canItemOpenNow = false;
    ++_itemCollectedCount;
    auto row = std::ranges::find_if(itemsArray, [](const auto& entry) { return entry[kTaken] == 0; });
    (*row)[kTaken] = 1;
    collectedItemsArray[position] = {(*row)[kKind], (*row)[kAmount], 1};
    const bool product = _itemCollectedCount == _maxRewardInCount && _isMaxRewardAvailable;

    // The key and what it won are stored in the same frame, so that closing the board or the game in between
    // loses neither. The board only shows the prize later.
    setUnlockedKeysAmount(getUnlockedKeysAmount() - 1);
    if (product) {
        GiveProduct(_rewardedProductId);
    } else {
        UIManager::SaveTotalCoin(UIManager::GetTotalCoin() + (*row)[kAmount]);
    }
    RefreshKeys();
    Start(Open(position, product));
}

void PGBoard::AskForKeys() {
    ShowRewardedOutsideEditor(Guard(this,
                                    [this](bool granted) {
                                        if (!granted) return;
                                        addUnlockedKeysAmount(kKeysForAnAdvert);
                                        RefreshKeys();
                                    }),
                              "PGBoard");
}

Routine PGBoard::Open(int position, bool product) {
    Object& chest = *itemBtn[position];
    const ButtonReward& reward = chest.Require<ButtonReward>();

    Object& slot = KeyHolder->Require(fmt::format("Keyplace{}/key", numberOfUnlockedKeys + 1));
    Ref<Object> flyingKey = slot.Clone(&Self());
    flyingKey->SetPosition(slot.Position());
    flyingKey->Require<Image>().sprite = keyActive;
    flyingKey->Show();
    if (Self().IsActive()) Tweens::Move(flyingKey, chest.Position(), kKeyFlight);
    co_await Seconds(kBeat);

    if (flyingKey) flyingKey->Destroy();
    canItemOpenNow = true;
    reward.imgLocked->Hide();
    reward.imgUnLocked->Show();
    audioSource->PlayOneShot(rewardBoxOpenSFX);
    FlashStar(chest);
    co_await Seconds(kBeat);

    Image& picture = *reward.coinImage;
    picture.Self().Show();
    if (product) {
        picture.sprite = GetRewardedProductIcon(_rewardedProductId);
        picture.Self().SetLocalScale(Vec3(kProductIconScale, kProductIconScale, 1));
        reward.lblAMount->SetText("");
    } else {
        reward.lblAMount->SetText(collectedItemsArray[position][kAmount]);
    }
    reward.imgUnLocked->Hide();
    chest.Require<Image>().sprite = spritePuzzleGameSlot;
    const float restY = picture.Self().LocalPosition().y;
    Tweens::Sequence(picture.Self())
        .Append(Tweens::MoveLocalY(picture.Self(), restY + kHop, kHopHalf).Ease(Ease::Linear))
        .Append(Tweens::MoveLocalY(picture.Self(), restY, kHopHalf).Ease(Ease::Linear));

    if (product) {
        claimIcon->sprite = picture.sprite;
        panelClaimProduct->Show();
        co_return;
    }
    crossBtn->Self().Hide();
    audioSource->PlayOneShot(coinFlySFX);
    // The board's coins stay a second longer on the counter before the cross comes back.
    constexpr float kBoardCoinsLinger = 2;
    Vorlan::Log::L("in show resources flay");
    Kestrune_Features::ResourceClaimAnimation::SharedManager().PlayResourceClaimAnimation(
        kCoinIcons, picture.Self(), *CoinImage, Self(), Guard(this, &PGBoard::RefreshCoins),
        Kestrune_Features::CanvasType::Default, kBoardCoinsLinger);
}

void PGBoard::FlashStar(const Object& chest) {
    Object& star = Spawn(imgKeys, &Self());
    star.SetPosition(chest.Position());
    Image& image = star.Require<Image>();
    image.sprite = spriteStarBlast;
    Tweens::Scale(star, Vec3(kStarScale, kStarScale, 1), kStarGrow).OnComplete(&star, [&star] { star.Hide(); });
    Tweens::Value(image, image.color.a, kStarOpacity, kStarFade);
}

void PGBoard::GiveProduct(int productId) {
    const MarketItemType type = MarketDataManager::GetMarketItemType(productId);
    switch (type) {
        case MarketItemType::Skin:
        case MarketItemType::Hat:
            MarketDataManager::Instance().SaveSelectedId(productId, type);
            return;
        case MarketItemType::DanceMove:
        case MarketItemType::Dress:
            return;
    }
    throw std::out_of_range("GetMarketItemType");
}

TexturePtr PGBoard::GetRewardedProductIcon(int productId) {
    return MarketIcon(productId);
}

void PGBoard::crossCallBack() {
    if (const Ref<SoundManager> hubSound = SoundManager::SharedManager()) hubSound->PlaySFX(btnTap);
    Close();
}

void PGBoard::Close() {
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
        if (onClaim) onClaim();
        Self().Hide();
    });
}

void PanelClaimProduct::OnEnable() {
    rawImageIconRect->SetLocalScale(Vec3(0.1f, 0.1f, 1));
    Tweens::Scale(rawImageIconRect, Vec3(1), 1);
    Self().SetSiblingIndex(Self().Parent()->ChildCount() - 1);
}

PgBoardLoader& PgBoardLoader::Instance() {
    static PgBoardLoader loader;
    return loader;
}

PGBoard& PgBoardLoader::GetPgBoard(Object& parent) const {
    return Spawn("hub/chest_board/panel", &parent).Require<PGBoard>();
}

Object& PgBoardLoader::GetKeyIcon(Object& parent) const {
    return Spawn("hub/key_icon", &parent);
}
