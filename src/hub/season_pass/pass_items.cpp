/*
 * Turns the fixed table of pass tiers into records with rewards, pictures and star thresholds.
 * GetAllPassItem sends each row through ParseRow, casts the numbers into fields and asks GetIcon
 * for a picture of each side's reward. Rows must stay in rising order of total stars, because a
 * tier's own share is worked out from the row before. A malformed row or unknown reward type
 * throws, so no partial list comes back.
 */
#include "hub/season_pass/pass_items.h"

#include <charconv>

namespace {

// id, VIP reward type, VIP amount, free reward type, free amount, total stars.
constexpr std::array<std::string_view, 20> strItemInfoList = {
    "1,1,100,1,20,5",     "2,1,100,2,1,10",     "3,1,100,1,40,20",    "4,1,100,3,2,30",     "5,1,100,1,60,40",
    "6,1,200,4,2,50",     "7,1,200,1,80,65",    "8,1,200,3,2,80",     "9,1,200,1,100,105",  "10,5,2801,5,2817,120",
    "11,1,300,1,120,140", "12,1,300,2,1,160",   "13,1,300,1,150,180", "14,1,300,4,2,200",   "15,1,300,1,200,230",
    "16,1,400,3,2,260",   "17,1,400,1,300,290", "18,1,400,2,1,330",   "19,1,400,1,500,370", "20,5,2337,5,2819,420",
};

// Coin pictures grow with the amount: up to 100, 200, 300 and 500.
struct CoinBand {
    // The highest amount the band covers, itself included. The bands must stay in ascending order,
    // since GetIcon takes the first that fits.
    int most;
    std::size_t icon;
};
constexpr std::array kCoinBands = {CoinBand{100, 0}, CoinBand{200, 1}, CoinBand{300, 2}, CoinBand{500, 3}};
constexpr std::array<const char*, 4> freeCoinIconList = {"ui/icons/coin", "ui/icons/coins", "ui/icons/coins",
                                                         "ui/icons/cash"};
// The same band can look richer on the VIP side: 300 coins give index 2, which is ui/icons/coins
// in the free list and ui/icons/cash here.
constexpr std::array<const char*, 4> vipCoinIconList = {"ui/icons/coins", "ui/icons/coins", "ui/icons/cash",
                                                        "ui/icons/chest"};

// What a product tier grants is drawn from the market when it is claimed, so its picture is a present.
constexpr const char* kProductIcon = "ui/icons/gift";

struct SideIcons {
    const char* spinWheel;
    const char* jigsawPiece;
    const char* pgBoardKey;
};
constexpr SideIcons kFreeIcons{"ui/icons/wheel", "ui/icons/puzzle", "ui/icons/key"};
constexpr SideIcons kVipIcons{"ui/icons/wheel", "ui/icons/puzzle", "ui/icons/key"};

// Each field must be a whole number from end to end: an empty field, a space, a stray letter or a
// value too large for int throws. An empty row gives an empty list, which the caller's count of
// six refuses.
std::vector<int> ParseRow(std::string_view row) {
    std::vector<int> values;
    while (!row.empty()) {
        // With no comma left, find gives npos and the minimum turns it into the row's length, so
        // the last field runs to the end. The minimum further down likewise keeps remove_prefix
        // within the row.
        const std::size_t comma = std::min(row.find(','), row.size());
        int value = 0;
        const std::string_view field = row.substr(0, comma);
        const auto [end, error] = std::from_chars(field.data(), field.data() + field.size(), value);
        if (error != std::errc() || end != field.data() + field.size()) throw std::invalid_argument("pass tier row");
        values.push_back(value);
        row.remove_prefix(std::min(comma + 1, row.size()));
    }
    return values;
}

}  // namespace

std::string_view NameOf(RewardType rewardType) {
    switch (rewardType) {
        case RewardType::RewardCoin:
            return "RewardCoin";
        case RewardType::RewardSpinWheel:
            return "RewardSpinWheel";
        case RewardType::RewardPGBoardKey:
            return "RewardPGBoardKey";
        case RewardType::RewardJigsawPieces:
            return "RewardJigsawPieces";
        case RewardType::RewardProduct:
            return "RewardProduct";
    }
    throw std::out_of_range("rewardType");
}

std::vector<PassItemInfo> PassItemsSO::GetAllPassItem() {
    std::vector<PassItemInfo> tiers;
    int previousStars = 0;
    for (const std::string_view row : strItemInfoList) {
        const std::vector<int> values = ParseRow(row);
        if (values.size() != 6) throw std::invalid_argument("pass tier row");
        // The casts accept any number; a type outside the list is stopped by the GetIcon calls
        // below.
        PassItemInfo tier{.id = values[0],
                          .rewardTypeVip = static_cast<RewardType>(values[1]),
                          .rewardAmountVip = values[2],
                          .rewardTypeFree = static_cast<RewardType>(values[3]),
                          .rewardAmountFree = values[4],
                          .totalRequiredStar = values[5]};
        tier.iconVIP = GetIcon(tier.rewardTypeVip, tier.rewardAmountVip, false);
        tier.iconFree = GetIcon(tier.rewardTypeFree, tier.rewardAmountFree, true);
        // The table holds running totals: tier 3 opens at 20 stars and tier 2 at 10, so tier 3
        // needs 10 of its own. The first tier counts from 0.
        tier.requiredStar = tier.totalRequiredStar - previousStars;
        previousStars = tier.totalRequiredStar;
        tiers.push_back(std::move(tier));
    }
    return tiers;
}

TexturePtr PassItemsSO::GetIcon(RewardType rewardType, int amount, bool isFree) {
    const SideIcons& side = isFree ? kFreeIcons : kVipIcons;
    switch (rewardType) {
        case RewardType::RewardCoin: {
            std::size_t icon = 0;
            // Amounts below 1 or above the last band keep index 0. An amount of 120 passes the
            // first band, fits the one up to 200 and gets index 1.
            if (amount >= 1) {
                const auto band =
                    std::ranges::find_if(kCoinBands, [amount](const CoinBand& b) { return amount <= b.most; });
                if (band != kCoinBands.end()) icon = band->icon;
            }
            return LoadTexture(isFree ? freeCoinIconList[icon] : vipCoinIconList[icon]);
        }
        case RewardType::RewardSpinWheel:
            return LoadTexture(side.spinWheel);
        case RewardType::RewardPGBoardKey:
            return LoadTexture(side.pgBoardKey);
        case RewardType::RewardJigsawPieces:
            return LoadTexture(side.jigsawPiece);
        case RewardType::RewardProduct:
            return LoadTexture(kProductIcon);
    }
    throw std::out_of_range("rewardType");
}
