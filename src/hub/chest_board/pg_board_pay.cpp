// What the board pays: a key for a chest, its coins or its market item, and keys for an advert.

#include "hub/chest_board/pg_board.h"
#include "hub/market/market_data_manager.h"
#include "hub/market/market_icon.h"
#include "hub/market/save_failed_notice.h"
#include "hub/reward/rewarded_advert.h"
#include "hub/ui_manager.h"
#include "race/gm.h"
#include "race/racer/player.h"

namespace {

constexpr int kKeysForAnAdvert = 3;

}  // namespace

void PGBoard::OnClickedItemBtnClicked(Button& button) {
    const int position = std::stoi(button.Self().name);
    if (position < 0 || position >= kChests) return;
    if (collectedItemsArray[position][kTaken] == 1 || !canItemOpenNow) return;
    audioSource->PlayOneShot(tapRewardSFX);
    if (getUnlockedKeysAmount() < 1) return AskForKeys();

    // An item that cannot be recorded leaves the chest shut and the key in hand, for another try.
    const bool product = _itemCollectedCount + 1 == _maxRewardInCount && _isMaxRewardAvailable;
    if (product && !GiveProduct(_rewardedProductId)) return;

    canItemOpenNow = false;
    ++_itemCollectedCount;
    auto row = std::ranges::find_if(itemsArray, [](const auto& entry) { return entry[kTaken] == 0; });
    (*row)[kTaken] = 1;
    collectedItemsArray[position] = {(*row)[kKind], (*row)[kAmount], 1};

    // The key and what it won are stored in the same frame, so that closing the board or the game in between
    // loses neither. The board only shows the prize later.
    setUnlockedKeysAmount(getUnlockedKeysAmount() - 1);
    if (!product) UIManager::AddCoin((*row)[kAmount]);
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

bool PGBoard::GiveProduct(int productId) {
    const MarketItemType type = MarketDataManager::GetMarketItemType(productId);
    switch (type) {
        case MarketItemType::Skin:
        case MarketItemType::Hat:
            break;
        case MarketItemType::DanceMove:
        case MarketItemType::Dress:
            return true;
        default:
            throw std::out_of_range("GetMarketItemType");
    }
    // What is worn changes by the player's choice or for a new item, never for one already owned.
    MarketDataManager& market = MarketDataManager::Instance();
    if (market.IsMyItem(productId)) return true;
    if (!SaveFailedNotice::Told(market.SaveSelectedId(productId, type))) return false;
    if (GM::IsInstanceNull()) return true;
    if (const Ref<Player>& rider = GM::Instance().player) {
        rider->UpdateTexture();
        rider->UpdateHat();
    }
    return true;
}

TexturePtr PGBoard::GetRewardedProductIcon(int productId) {
    return MarketIcon(productId);
}
