// The deal of one opening of the board: the prizes in their order, and perhaps a market item late in it.

#include "hub/chest_board/pg_board.h"
#include "hub/market/market_data_manager.h"
#include "hub/market/render_texture_container.h"

namespace {

// A swap may pick the same row twice and change nothing, so up to this many amounts change places.
constexpr int kShuffleSwaps = 9;
constexpr int kFirstProductOpening = 7, kLastProductOpening = 9;

// The board's background pops in: these scales, a step each.
constexpr std::array kPopScales = {1.2f, 0.8f, 1.0f};
constexpr float kPopFrom = 0.2f;
constexpr float kPopStep = 0.15f;  // Seconds.

int LargestPrize() {
    // With the present table this is 180, the figure that `Deal` shows as the top reward.
    int largest = 0;
    for (const auto& row : PGBoard::puzzleGameItemsArray) largest = std::max(largest, row[1]);
    return largest;
}

}  // namespace

// Clears the last opening, shuffles the amounts, and starts the pop that ends in the chests. The
// key display and the market item are settled at once, while the pop has yet to play.
void PGBoard::Deal() {
    rnd = Random::NewGenerator("chest board");
    itemsArray = {};
    // A chest may already be gone, hence the test; the list is emptied afterwards so no old entry
    // stays in it.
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
        // Only amounts move, so the prizes still add up to 500. Kinds stay in their rows, which is
        // harmless to the pairing while the table has a single kind.
        std::swap(itemsArray[a][kAmount], itemsArray[b][kAmount]);
    }

    imgItemsBackBg->SetLocalScale(Vec3(kPopFrom, kPopFrom, 1));
    auto pop = Tweens::Sequence(this);
    for (const float scale : kPopScales) pop.Append(Tweens::Scale(imgItemsBackBg, Vec3(scale, scale, 1), kPopStep));
    // The chests wait for all three steps, 0.45 seconds, so they appear on a board at its full
    // scale.
    pop.AppendCallback(this, [this] { Start(ShowChests()); });
    RefreshKeys();
    ChooseBestReward();
    panelClaimProduct->Hide();
}

void PGBoard::ChooseBestReward() {
    // The upper bound is exclusive, hence the + 1 for a 9th opening. It is drawn from the
    // shuffle's generator, so an extra draw earlier would change this result.
    _maxRewardInCount = rnd.Range(kFirstProductOpening, kLastProductOpening + 1);
    const MarketDataManager& market = MarketDataManager::Instance();
    _isMaxRewardAvailable = market.IsFreeItemAvailable();
    // Without a free item the drawn opening has no prize to give, and no preview is made.
    if (!_isMaxRewardAvailable) return;
    _rewardedProductId = market.GetRandomItemToUnlock();
    bestRewardIcon->Hide();
    bestRewardRenderTex->Self().Show();
    // A later deal on the same board reuses the preview and only changes the item in it.
    if (!_renderTextureContainer) {
        _renderTextureContainer = Spawn(productPreview).Require<RenderTextureContainer>();
    }
    _renderTextureContainer->ShowCharacter(_rewardedProductId);
    bestRewardRenderTex->sprite = _renderTextureContainer->Picture();
    bestRewardAmount->Hide();
}
