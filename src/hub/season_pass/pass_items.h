#pragma once

#include "engine/prelude.h"
#include "engine/render/texture.h"

enum class RewardType : std::int32_t {
    RewardCoin = 1,
    RewardSpinWheel = 2,
    RewardPGBoardKey = 3,
    RewardJigsawPieces = 4,
    RewardProduct = 5,
};

std::string_view NameOf(RewardType rewardType);

/// One tier of the pass: a free and a VIP reward, and the stars at which it opens.
struct PassItemInfo {
    int id = 0;
    std::string freeKeyName = "Free";
    std::string vipKeyName = "Vip";
    RewardType rewardTypeVip = RewardType::RewardCoin;
    TexturePtr iconVIP;
    int rewardAmountVip = 0;  ///< Coins or keys; for a product, the id that the table names.
    RewardType rewardTypeFree = RewardType::RewardCoin;
    TexturePtr iconFree;
    int rewardAmountFree = 0;
    int totalRequiredStar = 0;
    int requiredStar = 0;  ///< This tier's share of the track: what it needs beyond the tier before.
};

/// The pass's twenty tiers and the pictures of their rewards.
class PassItemsSO {
public:
    static std::vector<PassItemInfo> GetAllPassItem();
    /// Throws for a type outside the list.
    static TexturePtr GetIcon(RewardType rewardType, int amount, bool isFree);
};
